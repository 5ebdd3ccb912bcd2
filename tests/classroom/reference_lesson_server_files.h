#pragma once
// The directory and lesson list readers as they were before they indexed the tags in one
// pass: a search of the text for every tag asked for. Slower, but plainly right; the tests
// hold the product's readers to their results.

#include "classroom/lesson_server_files.h"

QVector<DirectoryRecord> referenceParseDirectoryList(const QString& text);
LessonListParse referenceParseLessonList(const QString& text);
