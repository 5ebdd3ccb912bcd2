// The bare side of the playback bench: mpv's library playing one file to the default sound
// output, with the options the suite's player uses, and nothing else, until it is killed.
#include <mpv/client.h>

#include <clocale>
#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <audio file>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    if (!mpv)
        return 1;
    for (const auto& [name, value] : {std::pair{"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"},
                                      {"idle", "yes"}, {"keep-open", "yes"}, {"input-default-bindings", "no"},
                                      {"terminal", "no"}, {"vo", "null"}})
        mpv_set_option_string(mpv, name, value);
    if (mpv_initialize(mpv) < 0)
        return 1;
    const char* load[] = {"loadfile", argv[1], nullptr};
    mpv_command(mpv, load);
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv, -1);
        if (event->event_id == MPV_EVENT_SHUTDOWN)
            break;
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            std::puts("playing");
            std::fflush(stdout);
        }
    }
    mpv_terminate_destroy(mpv);
    return 0;
}
