/*
 * Checks that `SingleWindow` calls its make and wire functions only on the first `show()`. Every
 * later `show()` returns that same widget and makes it visible again, even after the user has
 * hidden it.
 */
#include "main/window/single_window.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(SingleWindow, MadeAndWiredOnceOnFirstUseShownEveryTime)
{
    int made = 0;
    int wired = 0;
    SingleWindow<QLabel> label([&] { ++made; return std::make_unique<QLabel>(QStringLiteral("w")); },
                               [&](QLabel&) { ++wired; });
    EXPECT_EQ(label.existing(), nullptr);
    EXPECT_EQ(made, 0);

    QLabel& first = label.show();
    EXPECT_TRUE(first.isVisible());
    first.hide();  // closed by the user
    QLabel& again = label.show();
    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(wired, 1);
    EXPECT_EQ(label.existing(), &first);
}

}  // namespace
