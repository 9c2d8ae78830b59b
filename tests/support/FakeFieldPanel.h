// SPDX-License-Identifier: MIT
// A panel of fields held in memory, for the calculation core's tests and fuzzer.
#ifndef TESTS_SUPPORT_FAKEFIELDPANEL_H
#define TESTS_SUPPORT_FAKEFIELDPANEL_H

#include "PiAttenuator.h"

#include <map>
#include <string>
#include <vector>

// Fields as byte strings, NULs and all, with a log of every read and write
// in order. A read fills the whole buffer the command claims to have before
// it copies, so a claim larger than the real buffer is an overflow the
// address sanitizer reports.
class FakeFieldPanel : public FieldPanel {
public:
    struct Access {
        char kind;  // 'r' read, 'w' write
        int id;
        std::string text;  // what was read or written
        bool operator==(const Access&) const = default;
    };

    std::map<int, std::string> fields;
    std::vector<Access> log;

    int GetDlgItemText(int id, char* buffer, int count) override;
    void SetDlgItemText(int id, const char* text) override;
};

#endif
