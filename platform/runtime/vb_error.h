#pragma once
// A run-time error as the program's procedures raise and trap it: a number and a
// description. Handlers catch it at their boundary and hand it to the error reporter.

#include <QString>
#include <exception>
#include <string>

namespace vb {

// Numbers the suite raises by name.
enum ErrorNumber : int {
    kInvalidCall = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kTypeMismatch = 13,
    kBadFileName = 52,
    kFileNotFound = 53,
    kInputPastEnd = 62,
    kPermissionDenied = 70,
    kPathFileAccess = 75,
    kPathNotFound = 76,
    kInvalidProperty = 380,
    kDialogCancelled = 32755,
};

// The usual Chinese run-time text for an error number.
QString errorDescription(int number);

class VbError : public std::exception {
public:
    explicit VbError(int number);
    VbError(int number, QString description);

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

[[noreturn]] void raise(int number);

}  // namespace vb
