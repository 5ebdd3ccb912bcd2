#pragma once
// Routes the controls' events of following recorded lessons to their handlers; the
// window calls it once.

class FollowAlong;
class IPlayer;
class QObject;
struct MainControls;

void connectFollowAlong(QObject* owner, const MainControls& ui, IPlayer& player, FollowAlong& follow);
