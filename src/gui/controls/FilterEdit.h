#pragma once

#include "gui/controls/FieldFocus.h"

#include <QLineEdit>
#include <bitset>

// A single-line edit that accepts only the characters of a set, can force the
// case of letters and can refuse to be left blank.
class TFilterEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString ValidChars READ ValidChars WRITE SetValidChars)
    Q_PROPERTY(bool BeepOnInvalid READ BeepOnInvalid WRITE SetBeepOnInvalid)
    Q_PROPERTY(bool RequiredField READ RequiredField WRITE SetRequiredField)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)

public:
    enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
    Q_ENUM(TEditCharCase)

    explicit TFilterEdit(QWidget* parent = nullptr);

    // "[" elements "," ... "]": a character, a range "A..Z" or a quoted
    // character "','". "[]" allows everything. A malformed value keeps the
    // set and reads back as "Invalid format " followed by the value.
    QString ValidChars() const { return FValidChars; }
    void SetValidChars(const QString& value);
    bool BeepOnInvalid() const { return FBeepOnInvalid; }
    void SetBeepOnInvalid(bool on) { FBeepOnInvalid = on; }
    bool RequiredField() const { return FRequiredField; }
    void SetRequiredField(bool on) { FRequiredField = on; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase charCase) { FCharCase = charCase; }

    QSize sizeHint() const override { return {121, 21}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The key after the case rule, or a null character when it is refused.
    QChar FilterKey(QChar key) const;
    void TypeText(const QString& text);
    void LowerThenCapitalize();

    QString FValidChars = QStringLiteral("[]");
    std::bitset<256> FCharSet;
    bool FBeepOnInvalid = false;
    bool FRequiredField = false;
    TEditCharCase FCharCase = ecNormal;
    TFieldFocus FFocus;
};
