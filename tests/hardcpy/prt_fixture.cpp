#include "tests/hardcpy/prt_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
// File order of the records behind the header, and where the header keeps each position.
struct FileOrder {
    PrintRecord rec;
    std::size_t header_offset;
};
const FileOrder FILE_ORDER[PRINT_REC_COUNT] = {
    {PRINT_REC_BLOCK, offsetof(ReturnFileHeader, block_pos)},
    {PRINT_REC_2106, offsetof(ReturnFileHeader, f2106_pos)},
    {PRINT_REC_3903, offsetof(ReturnFileHeader, f3903_pos)},
    {PRINT_REC_4684, offsetof(ReturnFileHeader, f4684_pos)},
    {PRINT_REC_2441, offsetof(ReturnFileHeader, f2441_pos)},
    {PRINT_REC_SCH_C, offsetof(ReturnFileHeader, sch_c_pos)},
    {PRINT_REC_SCH_D, offsetof(ReturnFileHeader, sch_d_pos)},
    {PRINT_REC_SCH_E, offsetof(ReturnFileHeader, sch_e_pos)},
};

const SlotDesc* find_slot(PrintRecord rec, int offset) {
    const RecordDesc* d = prt_desc(rec);
    for (std::size_t i = 0; i < d->count; ++i)
        if (d->slots[i].offset == offset && d->slots[i].kind != SLOT_UNUSED) return &d->slots[i];
    return nullptr;
}
}  // namespace

const RecordDesc* prt_desc(PrintRecord rec) {
    switch (rec) {
    case PRINT_REC_BLOCK: return &RETURN_BLOCK_DESC;
    case PRINT_REC_2106: return &SECTION_2106_DESC;
    case PRINT_REC_2441: return &SECTION_2441_DESC;
    case PRINT_REC_3903: return &SECTION_3903_DESC;
    case PRINT_REC_4684: return &SECTION_4684_DESC;
    case PRINT_REC_SCH_C: return &SCH_PART_C_DESC;
    case PRINT_REC_SCH_D: return &SCH_PART_D_DESC;
    default: return &SCH_PART_E_DESC;
    }
}

void prt_set(PrtFixture& fixture, PrintRecord rec, int offset, const std::string& text) {
    const SlotDesc* slot = find_slot(rec, offset);
    if (slot == nullptr) {
        ADD_FAILURE() << "no slot at " << offset << " of " << prt_desc(rec)->name;
        return;
    }
    if (text.size() > slot->size) {
        ADD_FAILURE() << "text too long for slot " << offset << " of " << prt_desc(rec)->name;
        return;
    }
    fixture.slots[rec][offset] = text;
}

void prt_fill(PrtFixture& fixture, PrintRecord rec, std::string (*text)(int offset, int size)) {
    const RecordDesc* d = prt_desc(rec);
    for (std::size_t i = 0; i < d->count; ++i)
        if (d->slots[i].kind != SLOT_UNUSED)
            prt_set(fixture, rec, d->slots[i].offset, text(d->slots[i].offset, d->slots[i].size));
}

void prt_flag_all(PrtFixture& fixture) {
    for (const PrintFlaggedForm& form : PRINT_FLAGGED_FORMS) prt_set(fixture, PRINT_REC_BLOCK, form.flag_offset, "1");
    for (bool& p : fixture.present) p = true;
}

std::string prt_image(const PrtFixture& fixture) {
    std::string header(RETURN_HEADER_SIZE, '\0');
    std::string body;
    long next = static_cast<long>(RETURN_HEADER_SIZE);
    for (const FileOrder& order : FILE_ORDER) {
        std::string pos = SECTION_ABSENT;
        if (fixture.present[order.rec]) {
            std::string rec(prt_desc(order.rec)->size, '\0');
            for (const auto& [offset, text] : fixture.slots[order.rec])
                std::memcpy(&rec[static_cast<std::size_t>(offset)], text.data(), text.size());
            pos = std::to_string(next);
            next += static_cast<long>(rec.size());
            body += rec;
        }
        std::memcpy(&header[order.header_offset], pos.c_str(), pos.size());
    }
    for (const auto& [offset, text] : fixture.header) {
        std::memset(&header[static_cast<std::size_t>(offset)], 0, RETURN_HEADER_SLOT_SIZE);
        std::memcpy(&header[static_cast<std::size_t>(offset)], text.data(), text.size());
    }
    std::string image = header + body;
    if (fixture.cut_to >= 0 && static_cast<std::size_t>(fixture.cut_to) < image.size())
        image.resize(static_cast<std::size_t>(fixture.cut_to));
    return image;
}

void prt_write(const std::string& image, const char* name) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
}

std::string file_read(const char* name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) return "";
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchDir::ScratchDir() {
    old_dir = std::filesystem::current_path().string();
    std::string templ = old_dir + "/hardcpy-XXXXXX";
    char* made = mkdtemp(templ.data());
    if (made == nullptr) {
        ADD_FAILURE() << "no scratch folder";
        return;
    }
    dir = made;
    std::filesystem::current_path(dir);
}

ScratchDir::~ScratchDir() {
    std::filesystem::current_path(old_dir);
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
}
