#pragma once
// The phones of the US English acoustic model and the ids the phone converter gives them:
// 1..39 in the order of the model's phone list; 0 is no phone.

#include <QList>
#include <QString>

// The ids of a pronunciation as the dictionary writes it ("HH AH L OW"); phones the
// model does not have are left out.
QList<int> phoneIds(const QString& pronunciation);
// The phone of an id in lower case ("hh"); "" for an id that names none.
QString phoneText(int id);
