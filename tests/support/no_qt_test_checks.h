// Forced into every source built with GoogleTest (tovik_googletest() in
// cmake/TovikHelpers.cmake). Qt's test checks report a failure to Qt's own test log and
// return from the function: GoogleTest never hears of it, passes the test and skips what
// follows. Here they do not compile; wait with ASSERT_TRUE(QTest::qWaitFor(...)) and check
// with GoogleTest's own EXPECT_* and ASSERT_*.
#pragma once

// Qt's header first, so that a later include of it changes nothing below.
#include <QtTest/qtestcase.h>

#define TOVIK_NO_QT_TEST_CHECK(...) \
    static_assert(false, "Qt's test checks cannot fail a GoogleTest test: use ASSERT_TRUE(QTest::qWaitFor(...)) or EXPECT_*")

#undef QVERIFY
#undef QVERIFY2
#undef QCOMPARE
#undef QCOMPARE_EQ
#undef QCOMPARE_NE
#undef QCOMPARE_LT
#undef QCOMPARE_LE
#undef QCOMPARE_GT
#undef QCOMPARE_GE
#undef QFAIL
#undef QSKIP
#undef QEXPECT_FAIL
#undef QVERIFY_THROWS_EXCEPTION
#undef QVERIFY_THROWS_NO_EXCEPTION
#undef QVERIFY_EXCEPTION_THROWN
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_EQ_WITH_TIMEOUT
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_NE_WITH_TIMEOUT
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LT_WITH_TIMEOUT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_LE_WITH_TIMEOUT
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GT_WITH_TIMEOUT
#undef QTRY_COMPARE_GE
#undef QTRY_COMPARE_GE_WITH_TIMEOUT
#define QVERIFY(...) TOVIK_NO_QT_TEST_CHECK()
#define QVERIFY2(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_EQ(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_NE(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_LT(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_LE(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_GT(...) TOVIK_NO_QT_TEST_CHECK()
#define QCOMPARE_GE(...) TOVIK_NO_QT_TEST_CHECK()
#define QFAIL(...) TOVIK_NO_QT_TEST_CHECK()
#define QSKIP(...) TOVIK_NO_QT_TEST_CHECK()
#define QEXPECT_FAIL(...) TOVIK_NO_QT_TEST_CHECK()
#define QVERIFY_THROWS_EXCEPTION(...) TOVIK_NO_QT_TEST_CHECK()
#define QVERIFY_THROWS_NO_EXCEPTION(...) TOVIK_NO_QT_TEST_CHECK()
#define QVERIFY_EXCEPTION_THROWN(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_VERIFY(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_VERIFY2(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_VERIFY_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_VERIFY2_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_EQ(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_EQ_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_NE(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_NE_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_LT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_LT_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_LE(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_LE_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_GT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_GT_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_GE(...) TOVIK_NO_QT_TEST_CHECK()
#define QTRY_COMPARE_GE_WITH_TIMEOUT(...) TOVIK_NO_QT_TEST_CHECK()
