#pragma once

#include "core/util/ArrayOf.h"
#include "core/util/ShortString.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The record structs are the file format: their bytes are read and written
// as they are, so the machine must store numbers the way the files do.
static_assert(std::endian::native == std::endian::little, "record files are little-endian");
static_assert(sizeof(double) == 8 && alignof(double) == 8);
static_assert(sizeof(std::int32_t) == 4 && alignof(std::int32_t) == 4);
static_assert(sizeof(char16_t) == 2 && alignof(char16_t) == 2);

// boolean of the record files. A C++ bool holding a byte other than 0 or 1
// is undefined behaviour, and a damaged file may hold any byte; this type
// reads every non-zero byte as true and always stores 0 or 1.
struct TBool {
    std::uint8_t Value;

    TBool() = default;
    constexpr TBool(bool b) : Value(b ? 1 : 0) {}
    constexpr operator bool() const { return Value != 0; }
    constexpr TBool& operator=(bool b) {
        Value = b ? 1 : 0;
        return *this;
    }
};

static_assert(sizeof(TBool) == 1 && alignof(TBool) == 1);
static_assert(std::is_trivially_copyable_v<TBool> && std::is_standard_layout_v<TBool>);

// What every record type must be so that it can be copied as bytes and its
// members located with offsetof.
template <typename T> constexpr bool IsRecordType() {
    return std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T> &&
           std::is_trivially_default_constructible_v<T>;
}

// All bytes zero, padding included, so that two records with the same values
// are the same bytes on disk.
template <typename T> void ZeroRecord(T& rec) {
    static_assert(IsRecordType<T>());
    std::memset(static_cast<void*>(&rec), 0, sizeof(T));
}
