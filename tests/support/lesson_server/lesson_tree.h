#pragma once
// A lesson server's tree of our own making, for the tests and for trying the classroom by
// hand: the status file "tovikhost/webopen.txt" (open), the directory list
// "tovikhost/webdir0.txt" with two directories, their lesson lists, the lesson pages and
// the lesson audio (tones whose pitch changes where the pages do). The lesson lists name
// every audio and page by its full address on the host they are written for.
//
//   unit1/lessons.txt  "Lesson 1 Hello": hello.wav (12 s), pages at 0, 3000 and 6000 ms,
//                      a back-up audio and a back-up text page;
//                      "Lesson 2 Numbers": no audio, one page.
//   unit2/lessons.txt  "Lesson 3 Weather": weather.wav (15 s), pages at 0, 5000, 10000 ms.

#include <QString>

namespace lessontree {

inline constexpr int kHelloPoints[] = {0, 3000, 6000};
inline constexpr int kHelloSeconds = 12;
inline constexpr int kWeatherPoints[] = {0, 5000, 10000};
inline constexpr int kWeatherSeconds = 15;

// The directory names as the list gives them.
QString unit1Name();
QString unit2Name();

// Writes the tree below `folder` for a server at `host` ("http://127.0.0.1:<port>/").
// False when a file cannot be written.
bool write(const QString& folder, const QString& host);

}  // namespace lessontree
