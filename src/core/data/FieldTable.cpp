#include "core/data/FieldTable.h"

#include "core/util/Win1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

std::ptrdiff_t ElementOffset(const TFieldInfo& f, int index) {
    return f.Offset + (f.IsArray() ? index - f.Lo : 0) * f.Size;
}

QString IndexError(const TFieldInfo& f, int index) {
    if (!f.IsArray())
        return QString("%1 is not an array; index %2 is not allowed").arg(f.Name).arg(index);
    return QString("%1: index %2 is outside %3..%4").arg(f.Name).arg(index).arg(f.Lo).arg(f.Hi);
}

// Fixed notation, as people write amounts, with the fewest digits that read
// back to the same double.
QString FormatDouble(double v) {
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? QString::fromLatin1(buf, end - buf) : QString();
}

template <typename T> bool ParseNumber(const QString& text, T* out) {
    QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, *out);
    return ec == std::errc() && ptr == end && begin != end;
}

bool Fail(QString* error, const QString& message) {
    if (error) *error = message;
    return false;
}

} // namespace

const TFieldInfo* FindField(TFieldTable table, QStringView name) {
    for (const TFieldInfo& f : table)
        if (name.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const TFieldInfo* ResolveField(TFieldTable table, const QString& ref, int* index, QString* error) {
    QString name = ref.trimmed();
    *index = 0;

    if (name.endsWith(']')) {
        qsizetype open = name.indexOf('[');
        bool ok = false;
        int i = open > 0 ? name.mid(open + 1, name.size() - open - 2).trimmed().toInt(&ok) : 0;
        const TFieldInfo* f =
            ok ? FindField(table, QStringView(name).left(open).trimmed()) : nullptr;
        if (!f) {
            Fail(error, QString("Unknown field \"%1\"").arg(ref));
            return nullptr;
        }
        if (!f->IsArray() || !f->ValidIndex(i)) {
            Fail(error, IndexError(*f, i));
            return nullptr;
        }
        *index = i;
        return f;
    }

    if (const TFieldInfo* f = FindField(table, name)) {
        if (f->IsArray()) {
            Fail(
                error,
                QString("%1 is an array; give an index %2..%3").arg(f->Name).arg(f->Lo).arg(f->Hi));
            return nullptr;
        }
        return f;
    }

    static const char* const Elements[] = {"_iCur", "_iMtd", "_iQtd", "_iYtd"};
    for (int e = 0; e < 4; ++e) {
        if (!name.endsWith(QLatin1String(Elements[e]), Qt::CaseInsensitive)) continue;
        const TFieldInfo* f = FindField(table, QStringView(name).chopped(5));
        if (f && f->Kind == TFieldKind::Double && f->Lo == 0 && f->Hi == 3) {
            *index = e;
            return f;
        }
    }

    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit())
        --digits;
    if (digits > 0 && digits < name.size()) {
        const TFieldInfo* f = FindField(table, QStringView(name).left(digits));
        bool ok = false;
        int i = name.mid(digits).toInt(&ok);
        if (f && f->IsArray()) {
            if (!ok || !f->ValidIndex(i)) {
                Fail(error, IndexError(*f, i));
                return nullptr;
            }
            *index = i;
            return f;
        }
    }

    Fail(error, QString("Unknown field \"%1\"").arg(ref));
    return nullptr;
}

QString FieldText(const void* rec, const TFieldInfo& f, int index) {
    if (!f.ValidIndex(index)) throw std::out_of_range(IndexError(f, index).toStdString());
    const unsigned char* p = static_cast<const unsigned char*>(rec) + ElementOffset(f, index);
    switch (f.Kind) {
    case TFieldKind::String:
        // A length byte above the capacity comes from a damaged file.
        return Win1252::ToUnicode(reinterpret_cast<const char*>(p + 1),
                                  std::min<int>(p[0], f.MaxLength()));
    case TFieldKind::Bool:
        return p[0] ? QStringLiteral("1") : QStringLiteral("0");
    case TFieldKind::Byte:
        return QString::number(p[0]);
    case TFieldKind::Int: {
        std::int32_t v;
        std::memcpy(&v, p, sizeof v);
        return QString::number(v);
    }
    case TFieldKind::Double: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return FormatDouble(v);
    }
    case TFieldKind::Char16: {
        char16_t c;
        std::memcpy(&c, p, sizeof c);
        return c ? QString(QChar(c)) : QString();
    }
    }
    return QString();
}

bool SetFieldText(void* rec, const TFieldInfo& f, int index, const QString& value, QString* error) {
    if (!f.ValidIndex(index)) return Fail(error, IndexError(f, index));
    unsigned char* p = static_cast<unsigned char*>(rec) + ElementOffset(f, index);

    if (f.Kind == TFieldKind::String) {
        // A character the file cannot hold would be stored as "?".
        for (const QChar c : value)
            if (!Win1252::CanEncode(c))
                return Fail(error, QString("%1: \"%2\" holds \"%3\", which a client file cannot "
                                           "store")
                                       .arg(f.Name, value, QString(c)));
        int n = f.MaxLength();
        QByteArray bytes = Win1252::FromUnicode(value.left(n));
        int len = std::min<int>(static_cast<int>(bytes.size()), n);
        p[0] = static_cast<unsigned char>(len);
        std::memset(p + 1, 0, n);
        std::memcpy(p + 1, bytes.constData(), len);
        return true;
    }
    if (f.Kind == TFieldKind::Char16) {
        if (value.size() > 1)
            return Fail(error, QString("%1: \"%2\" is not a single character").arg(f.Name, value));
        char16_t c = value.isEmpty() ? 0 : value[0].unicode();
        std::memcpy(p, &c, sizeof c);
        return true;
    }

    QString text = value.trimmed();
    switch (f.Kind) {
    case TFieldKind::Bool: {
        if (text.isEmpty() || text == "0" || text.compare("false", Qt::CaseInsensitive) == 0)
            p[0] = 0;
        else if (text == "1" || text.compare("true", Qt::CaseInsensitive) == 0)
            p[0] = 1;
        else
            return Fail(error, QString("%1: \"%2\" is not 0, 1, true or false").arg(f.Name, value));
        return true;
    }
    case TFieldKind::Byte:
    case TFieldKind::Int: {
        std::int64_t v = 0;
        if (!text.isEmpty() && !ParseNumber(text, &v))
            return Fail(error, QString("%1: \"%2\" is not a whole number").arg(f.Name, value));
        std::int64_t lo = f.Kind == TFieldKind::Byte ? 0 : std::numeric_limits<std::int32_t>::min();
        std::int64_t hi =
            f.Kind == TFieldKind::Byte ? 255 : std::numeric_limits<std::int32_t>::max();
        if (v < lo || v > hi)
            return Fail(error,
                        QString("%1: %2 is outside %3..%4").arg(f.Name, text).arg(lo).arg(hi));
        if (f.Kind == TFieldKind::Byte) {
            p[0] = static_cast<unsigned char>(v);
        } else {
            std::int32_t i = static_cast<std::int32_t>(v);
            std::memcpy(p, &i, sizeof i);
        }
        return true;
    }
    case TFieldKind::Double: {
        double v = 0;
        if (!text.isEmpty() && (!ParseNumber(text, &v) || !std::isfinite(v)))
            return Fail(
                error,
                QString("%1: \"%2\" is not a number (use \".\" for decimals)").arg(f.Name, value));
        std::memcpy(p, &v, sizeof v);
        return true;
    }
    default:
        break;
    }
    return Fail(error, QString("%1: unknown field kind").arg(f.Name));
}

double FieldNumber(const void* rec, const TFieldInfo& f, int index) {
    const auto* p = static_cast<const unsigned char*>(rec) + f.Offset + index * f.Size;
    if (f.Kind == TFieldKind::Int) {
        std::int32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
