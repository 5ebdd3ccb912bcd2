#pragma once
// The player as a library of its own, "libtovik_player.so" beside the executables, with
// libmpv and its codecs behind it. The programs load it on a worker thread once their
// windows are up, so that nothing of it is on the way to the first paint.

#include "platform/mpv/arriving_player.h"
#include "platform/mpv/mpv_player.h"

#include <memory>

class IBrowser;

// The library's entry: a new player, or nothing with the reason in *why.
using CreatePlayerEntry = IPlayer* (*)(const MpvPlayerOptions* options, QString* why);
inline constexpr char kPlayerLibraryFile[] = "libtovik_player.so";
inline constexpr char kCreatePlayerEntry[] = "tovikCreatePlayer";

class PlayerLibrary {
public:
    // The library in `folder`; empty: the executable's folder.
    explicit PlayerLibrary(QString folder = {});
    ~PlayerLibrary();

    // Players that take calls at once: each arrives on the UI thread once the library has
    // loaded, or becomes unavailable with the reason when the library or libmpv cannot be
    // had. A call that a player must hold starts the load. Once the library is known to be
    // missing, nothing, with the reason in *why.
    PlayerFactory factory(PlayListFetch fetchPlayList);

    // Starts the load on a worker thread, unless it has started. Loading holds the dynamic
    // loader's lock, which a starting browser keeps asking for: a program with one starts
    // the load as loadBehind() says.
    void load();
    // For a program with a browser: the load starts once `browser` has its first page in,
    // and 1.5 s after this call at the latest (or at the first call a player must hold).
    void loadBehind(IBrowser& browser);

private:
    class Load;
    std::shared_ptr<Load> load_;
};
