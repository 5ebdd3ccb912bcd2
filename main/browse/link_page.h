#pragma once
// Link pages: the page shown in the browser is added, under a name the learner types, to
// a local page of links in "网站" chosen in a dialog.

struct MainContext;

class LinkPage {
public:
    explicit LinkPage(MainContext& m);

    // Adds the shown page when the browser is the central view; says so otherwise.
    void CMD_SHAKHAND_Click();
    // Appends the address box's address to the chosen link page. The page is never
    // created here: a missing one is error 53, and it becomes the next default all the same.
    void net_ADD_pagelink();

private:
    MainContext& m_;
};
