/*
 * Builds every follow-along part in one object and answers the player's error event. The members
 * are constructed in declaration order, so syncTexts_ and display_ exist before the parts that
 * take them, and linked_ before ab_.
 */
#include "main/follow/follow_along.h"

#include "main/program/context.h"
#include "platform/dialogs.h"

FollowAlong::FollowAlong(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation,
                         Transport& transport)
    : m_(m),
      syncTexts_(m, view),
      display_(m, syncTexts_),
      modes_(m, view, syncTexts_, display_),
      engine_(m, syncTexts_, display_),
      openers_(m, speech, view, navigation, transport, syncTexts_, display_),
      transport_(m, speech, view, transport, syncTexts_, display_),
      breakpoints_(m, syncTexts_, display_),
      vorezu_(m, speech, view, transport, display_),
      linked_(m, speech, view, navigation, transport),
      ab_(m, syncTexts_, display_, linked_),
      watch_(m, transport_)
{
}

void FollowAlong::RealAudio1_OnErrorMessage()
{
    // The box waits for the user while the player may report again.
    if (errorShown_)
        return;
    // The flag stays set while the box is open, so a report that arrives meanwhile is dropped.
    errorShown_ = true;
    m_.dialogs.messageBox(QStringLiteral("err"));
    // The flag is cleared once the box returns, so the next error is shown again.
    errorShown_ = false;
}
