#pragma once
// The address row's and the browser toolbar's events, routed to the address bar.

class AddressBar;
class IBrowser;
class QObject;
struct MainControls;

void connectAddressBar(QObject* owner, const MainControls& ui, IBrowser& browser, AddressBar& address);
