// SPDX-License-Identifier: MIT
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
    explicit ByteReader(Bytes data, std::size_t pos = 0) : m_data(data), m_pos(pos) {
        if (pos > data.size())
            fail();
    }

    bool ok() const { return m_ok; }
    std::size_t pos() const { return m_pos; }
    std::size_t remaining() const { return m_ok ? m_data.size() - m_pos : 0; }

    std::uint8_t u8() {
        if (!need(1))
            return 0;
        return m_data[m_pos++];
    }
    std::uint16_t u16() {
        if (!need(2))
            return 0;
        const auto v = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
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
        const Bytes out = m_data.subspan(m_pos, n);
        m_pos += n;
        return out;
    }
    void skip(std::size_t n) { take(n); }

    // Moves to the next multiple of `alignment`, counted from the start of
    // the data; the padding must lie inside the data.
    void align(std::size_t alignment) {
        const std::size_t rest = m_pos % alignment;
        if (rest != 0)
            skip(alignment - rest);
    }

    // A NUL-terminated UTF-16 string; fails when the NUL is missing.
    std::u16string string() {
        std::u16string out;
        while (m_ok) {
            const char16_t c = u16();
            if (!m_ok || c == 0)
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
        const std::uint16_t first = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        if (first == 0xFFFF) {
            m_pos += 2;
            return NameOrOrdinal::fromOrdinal(u16());
        }
        if (first == 0 && zeroIsNone) {
            m_pos += 2;
            return NameOrOrdinal::fromOrdinal(0);
        }
        return NameOrOrdinal::fromName(string());
    }

    void fail() {
        m_ok = false;
        m_pos = m_data.size();
    }

private:
    bool need(std::size_t n) {
        if (!m_ok || n > m_data.size() - m_pos) {
            fail();
            return false;
        }
        return true;
    }

    Bytes m_data;
    std::size_t m_pos;
    bool m_ok = true;
};

}  // namespace fw::res::detail

#endif
