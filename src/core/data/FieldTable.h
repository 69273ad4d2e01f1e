#pragma once

#include "core/data/RecordTypes.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <span>

// Field tables name every member of a record with its place and type, so
// that records can be exported, imported and edited by field name without a
// hand-written case per field.

enum class TFieldKind { String, Bool, Byte, Int, Double, Char16 };

struct TFieldInfo {
    const char* Name;
    int Offset; // of the first element
    TFieldKind Kind;
    int Size; // bytes of one element; a string[N] takes N + 1
    int Lo;   // array bounds; both 0 for a scalar (no array is [0..0])
    int Hi;

    constexpr bool IsArray() const { return Lo != 0 || Hi != 0; }
    constexpr int Count() const { return Hi - Lo + 1; }
    constexpr int ByteSize() const { return Size * Count(); }
    constexpr int MaxLength() const { return Kind == TFieldKind::String ? Size - 1 : 0; }
    constexpr bool ValidIndex(int index) const {
        return IsArray() ? index >= Lo && index <= Hi : index == 0;
    }
};

using TFieldTable = std::span<const TFieldInfo>;

TFieldTable CompanyFieldTable();
// The to-date items appear by name as arrays 0..3 ("GrossWages"), and their
// history as name + "_Hist", 1..65.
TFieldTable EmployeeFieldTable();
TFieldTable StateFieldTable();
TFieldTable CityFieldTable();
TFieldTable FederalFieldTable();

// Exact name, ignoring case; nullptr when there is none.
const TFieldInfo* FindField(TFieldTable table, QStringView name);

// A field reference as users write it: "Name" for a scalar, "Name[i]" or
// "Namei" for element i of an array ("StateID[33]", "F941Amount5"), and
// "Item_iMtd", "Item_iQtd", "Item_iYtd" (also "_iCur") for the elements of a
// to-date item. Gives the field and the index to pass on, or nullptr with
// the reason in *error.
const TFieldInfo* ResolveField(TFieldTable table, const QString& ref, int* index, QString* error);

// The value as text: numbers with "." as the decimal point and as many
// digits as read back to the same double, booleans "1" or "0", a character
// field empty when 0. Throws std::out_of_range for an index outside the field.
QString FieldText(const void* rec, const TFieldInfo& field, int index);
// Element index (from 0) of an integer or double field, as a number.
double FieldNumber(const void* rec, const TFieldInfo& field, int index);

// Stores text into a field. Numbers are read with "." as the decimal point
// regardless of locale; blank means 0 (or false). Booleans take 0, 1, true
// or false. Text longer than a string field is cut to its length. On a value
// of the wrong type or out of range, or a bad index, nothing is stored and
// false returns with the reason in *error (when not null).
bool SetFieldText(void* rec, const TFieldInfo& field, int index, const QString& value,
                  QString* error);

namespace FieldTableDetail {
template <typename M> struct TTraits;
template <int N> struct TTraits<TShortString<N>> {
    static constexpr TFieldKind Kind = TFieldKind::String;
    static constexpr int Size = N + 1;
};
template <> struct TTraits<TBool> {
    static constexpr TFieldKind Kind = TFieldKind::Bool;
    static constexpr int Size = 1;
};
template <> struct TTraits<std::uint8_t> {
    static constexpr TFieldKind Kind = TFieldKind::Byte;
    static constexpr int Size = 1;
};
template <> struct TTraits<std::int32_t> {
    static constexpr TFieldKind Kind = TFieldKind::Int;
    static constexpr int Size = 4;
};
template <> struct TTraits<double> {
    static constexpr TFieldKind Kind = TFieldKind::Double;
    static constexpr int Size = 8;
};
template <> struct TTraits<char16_t> {
    static constexpr TFieldKind Kind = TFieldKind::Char16;
    static constexpr int Size = 2;
};

template <typename M> constexpr TFieldInfo Make(const char* name, std::size_t offset) {
    static_assert(sizeof(M) == TTraits<M>::Size);
    return {name, static_cast<int>(offset), TTraits<M>::Kind, TTraits<M>::Size, 0, 0};
}
template <typename M> struct TMaker {
    static constexpr TFieldInfo Make(const char* name, std::size_t offset) {
        return FieldTableDetail::Make<M>(name, offset);
    }
};
template <typename E, int Lo, int Hi> struct TMaker<TArrayOf<E, Lo, Hi>> {
    static constexpr TFieldInfo Make(const char* name, std::size_t offset) {
        static_assert(Lo != 0 || Hi != 0);
        TFieldInfo f = FieldTableDetail::Make<E>(name, offset);
        f.Lo = Lo;
        f.Hi = Hi;
        return f;
    }
};
} // namespace FieldTableDetail

// One table entry for a member of a record, its kind and bounds taken from
// the member's declared type.
#define SALVORA_FIELD(Rec, member)                                                                 \
    FieldTableDetail::TMaker<decltype(Rec::member)>::Make(#member, offsetof(Rec, member))
