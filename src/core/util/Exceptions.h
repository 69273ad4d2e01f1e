#pragma once

#include <QString>
#include <stdexcept>

// The program's own exception family. Every failure the user must correct is
// raised as one of these; the shell shows the message in a box and nothing is
// stored. Messages keep the "~" line breaks of the system's texts.
class ECustomException : public std::runtime_error {
public:
    explicit ECustomException(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const noexcept { return FMessage; }

private:
    QString FMessage;
};

#define SALVORA_EXCEPTION(Name, Base)                                                              \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    }

SALVORA_EXCEPTION(ECopyFileException, ECustomException);
SALVORA_EXCEPTION(ETransferException, ECustomException);
SALVORA_EXCEPTION(ERecordSetException, ECustomException);
SALVORA_EXCEPTION(EPrintException, ECustomException);
SALVORA_EXCEPTION(EDownloadException, ECustomException);
SALVORA_EXCEPTION(ENoEmployeesException, ECustomException);
SALVORA_EXCEPTION(EProcessException, ECustomException);
// A read or write of a table or record file that the operating system refused.
SALVORA_EXCEPTION(EInOutError, ECustomException);

#undef SALVORA_EXCEPTION

// An invalid entry. The window that raises it has already focused the field;
// FieldName lets headless callers (the command line, tests) name it too.
class EFieldException : public ECustomException {
public:
    explicit EFieldException(const QString& message, const QString& fieldName = {})
        : ECustomException(message), FFieldName(fieldName) {}
    const QString& FieldName() const noexcept { return FFieldName; }

private:
    QString FFieldName;
};
