// The game's watches over the input of the whole program: objects that see every event before the
// control it is for. Qt asks the watch installed last first, and the windows install theirs as they
// open (their key previews, the shell's right button). The registry's rule of which window a press
// or a key belongs to must come before all of them, so its watch is the first one and stays ahead
// of every watch installed after it. A window's watches go with its unload: nothing of a window that
// is gone sees the player's input.
#pragma once

class QObject;

namespace krvg {

// Makes `watch` the program's first watch (nullptr for none) and installs it ahead of the others.
void SetFirstApplicationWatch(QObject* watch);

// Installs a window's watch over the whole program, behind the first watch.
void InstallApplicationWatch(QObject* watch);

// Takes away every watch installed by InstallApplicationWatch that is `owner` or belongs to it (a
// window unloaded: its shell's and its key preview's watches).
void RemoveApplicationWatchesOf(const QObject* owner);

}  // namespace krvg
