// SPDX-License-Identifier: MIT
#include "Report.h"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

Field& Field::Shown(std::string heading, std::string unit, int width, int block) {
    column = Column{std::move(heading), std::move(unit), block, width, figure};
    return *this;
}

Field NumberField(std::string key, double value, int digits) {
    Field f;
    f.key = std::move(key);
    f.number = value;
    f.digits = digits;
    return f;
}

Field OhmsField(std::string key, double value, int digits) {
    Field f = NumberField(std::move(key), value, digits);
    f.ohms = true;
    return f;
}

Field IntegerField(std::string key, long value) {
    Field f = NumberField(std::move(key), static_cast<double>(value));
    f.kind = Field::Kind::Integer;
    return f;
}

Field TextField(std::string key, std::string text) {
    Field f;
    f.key = std::move(key);
    f.kind = Field::Kind::Text;
    f.figure = false;
    f.text = std::move(text);
    return f;
}

Field FlagField(std::string key, bool flag) {
    Field f;
    f.key = std::move(key);
    f.kind = Field::Kind::Flag;
    f.figure = false;
    f.flag = flag;
    return f;
}

Field AbsentField(std::string key, bool number, std::string shown) {
    Field f;
    f.key = std::move(key);
    f.kind = Field::Kind::Absent;
    f.figure = number;
    f.text = std::move(shown);
    return f;
}

std::string ShortestText(double value) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string RoundedText(double value, int digits) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    return std::string(buffer.data(), result.ptr);
}

std::function<void(const RowSink&)> BuiltRows(std::vector<Record> rows) {
    return [rows = std::make_shared<const std::vector<Record>>(std::move(rows))](const RowSink& sink) {
        for (const Record& row : *rows)
            sink(row);
    };
}
