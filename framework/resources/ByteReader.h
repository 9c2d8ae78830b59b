// Bounds-checked little-endian reading of resource data. A read past the
// end marks the reader as failed and yields zeros; callers check ok() once
// after a group of reads instead of after every field.
#ifndef FRAMEWORK_RESOURCES_BYTEREADER_H
#define FRAMEWORK_RESOURCES_BYTEREADER_H

#include "ResourceFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fw::res::detail {

class ByteReader {
public:
    explicit ByteReader(Bytes data, std::size_t pos = 0) : data_(data), pos_(pos) {
        if (pos > data.size())
            fail();
    }

    bool ok() const { return ok_; }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }

    std::uint8_t u8() {
        if (!need(1))
            return 0;
        return data_[pos_++];
    }
    std::uint16_t u16() {
        if (!need(2))
            return 0;
        const auto v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() {
        const std::uint32_t lo = u16();
        const std::uint32_t hi = u16();
        return lo | (hi << 16);
    }

    Bytes take(std::size_t n) {
        if (!need(n))
            return {};
        const Bytes out = data_.subspan(pos_, n);
        pos_ += n;
        return out;
    }
    void skip(std::size_t n) { take(n); }

    // Moves to the next multiple of `alignment`, counted from the start of
    // the data; the padding must lie inside the data.
    void align(std::size_t alignment) {
        const std::size_t rest = pos_ % alignment;
        if (rest != 0)
            skip(alignment - rest);
    }

    // A NUL-terminated UTF-16 string; fails when the NUL is missing.
    std::u16string string() {
        std::u16string out;
        while (ok_) {
            const char16_t c = u16();
            if (!ok_ || c == 0)
                break;
            out.push_back(c);
        }
        return out;
    }

    // 0xFFFF and an ordinal, or a string. With zeroIsNone a lone 0x0000
    // reads as ordinal 0 (the "none" of dialog menus and classes).
    NameOrOrdinal nameOrOrdinal(bool zeroIsNone) {
        if (!need(2))
            return {};
        const std::uint16_t first = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        if (first == 0xFFFF) {
            pos_ += 2;
            return NameOrOrdinal::fromOrdinal(u16());
        }
        if (first == 0 && zeroIsNone) {
            pos_ += 2;
            return NameOrOrdinal::fromOrdinal(0);
        }
        return NameOrOrdinal::fromName(string());
    }

    void fail() {
        ok_ = false;
        pos_ = data_.size();
    }

private:
    bool need(std::size_t n) {
        if (!ok_ || n > data_.size() - pos_) {
            fail();
            return false;
        }
        return true;
    }

    Bytes data_;
    std::size_t pos_;
    bool ok_ = true;
};

}  // namespace fw::res::detail

#endif
