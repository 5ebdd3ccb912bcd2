#pragma once
// The reading commands' events, the voices' events and the reading-settings frame's
// controls, routed to the reading subsystem.

class QObject;
class ReadingAloud;
class Readers;
class VoiceSettings;
struct MainControls;

void connectReading(QObject* owner, const MainControls& ui, ReadingAloud& reading, Readers& readers,
                    VoiceSettings& voice);
