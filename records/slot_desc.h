// Slot descriptors: one row per slot of a record (offset, size, name, kind),
// walked by everything that handles a record as a whole.
#pragma once

#include <cstddef>
#include <cstdint>

enum SlotKind : std::uint8_t {
  SLOT_TEXT,      // free text (names, numbers, codes)
  SLOT_AMOUNT,    // whole dollars right-justified in 10
  SLOT_BOX,       // "x"/"X" when marked
  SLOT_NUMBER,    // counts, flags, control numbers, rates: plain decimal text
  SLOT_DATE,      // mm/dd/yy
  SLOT_RESERVED,  // a slot that nothing fills; only cleared
  SLOT_UNUSED     // bytes that are no slot: never cleared nor cleaned, kept as read
};

struct SlotDesc {
  std::uint16_t offset;
  std::uint16_t size;
  const char* name;
  SlotKind kind;
};

struct RecordDesc {
  const char* name;
  const SlotDesc* slots;
  std::size_t count;  // rows, unused runs included
  std::size_t size;   // bytes of the record
};

// True when the rows cover the record from 0 to size without gap or overlap.
constexpr bool slot_table_contiguous(const SlotDesc* slots, std::size_t count, std::size_t size) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (slots[i].offset != next || slots[i].size == 0) return false;
    next += slots[i].size;
  }
  return next == size;
}

// Number of rows that are slots (unused runs not counted).
constexpr std::size_t slot_table_slots(const SlotDesc* slots, std::size_t count) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (slots[i].kind != SLOT_UNUSED) ++n;
  return n;
}

// ---- Slot lists ------------------------------------------------------------------------------
// Each record's slots are written once, as the list macro SLOTS_<record>, one row per member in
// offset order:
//   SLOT(name, offset, size, kind)                        char name[size]
//   SLOT_ARRAY(name, offset, count, size, kind)           char name[count][size]: name[0] ...
//   SLOT_ARRAY2(name, offset, count, count2, size, kind)  char name[count][count2][size]
//   SLOT_REC(type, name, offset)                          type name: the slots of a sub-record
//   SLOT_RECS(type, name, offset, count)                  type name[count]
// The rows of a sub-record's list take its context C first. SLOT_LIST expands a list once into
// the members (SLOT_MEMBER), once into compile-time checks of every offset and size
// (SLOT_CHECKS) and once into the descriptor rows (SLOT_ROW); a slot of a sub-record is named
// by its member expression, e.g. "sd_l1a[2].price".
#define SLOT_LIST(list, M, C) list(M, M##_ARRAY, M##_ARRAY2, M##_REC, M##_RECS, C)

// Members.
#define SLOT_MEMBER(name, offset, size, kind) char name[size];
#define SLOT_MEMBER_ARRAY(name, offset, count, size, kind) char name[count][size];
#define SLOT_MEMBER_ARRAY2(name, offset, count, count2, size, kind) char name[count][count2][size];
#define SLOT_MEMBER_REC(type, name, offset) type name;
#define SLOT_MEMBER_RECS(type, name, offset, count) type name[count];
#define SLOT_MEMBER_IN(C, ...) SLOT_MEMBER(__VA_ARGS__)
#define SLOT_MEMBER_IN_ARRAY(C, ...) SLOT_MEMBER_ARRAY(__VA_ARGS__)
#define SLOT_MEMBER_IN_ARRAY2(C, ...) SLOT_MEMBER_ARRAY2(__VA_ARGS__)
#define SLOT_MEMBER_IN_REC(C, ...) SLOT_MEMBER_REC(__VA_ARGS__)
#define SLOT_MEMBER_IN_RECS(C, ...) SLOT_MEMBER_RECS(__VA_ARGS__)

// Offset and size of every member, checked where R names the record.
#define SLOT_CHECK_AT(name, offset, size) \
  static_assert(offsetof(R, name) == (offset) && sizeof(R::name) == (size));
#define SLOT_CHECK(name, offset, size, kind) SLOT_CHECK_AT(name, offset, size)
#define SLOT_CHECK_ARRAY(name, offset, count, size, kind) \
  SLOT_CHECK_AT(name, offset, (count) * (size))
#define SLOT_CHECK_ARRAY2(name, offset, count, count2, size, kind) \
  SLOT_CHECK_AT(name, offset, (count) * (count2) * (size))
#define SLOT_CHECK_REC(type, name, offset) SLOT_CHECK_AT(name, offset, sizeof(type))
#define SLOT_CHECK_RECS(type, name, offset, count) \
  SLOT_CHECK_AT(name, offset, (count) * sizeof(type))
#define SLOT_CHECK_IN(C, ...) SLOT_CHECK(__VA_ARGS__)
#define SLOT_CHECK_IN_ARRAY(C, ...) SLOT_CHECK_ARRAY(__VA_ARGS__)
#define SLOT_CHECK_IN_ARRAY2(C, ...) SLOT_CHECK_ARRAY2(__VA_ARGS__)
#define SLOT_CHECK_IN_REC(C, ...) SLOT_CHECK_REC(__VA_ARGS__)
#define SLOT_CHECK_IN_RECS(C, ...) SLOT_CHECK_RECS(__VA_ARGS__)
#define SLOT_CHECKS(type, list)   \
  struct type##SlotChecks {       \
    using R = type;               \
    SLOT_LIST(list, SLOT_CHECK, ) \
  };
#define SLOT_SUB_CHECKS(type, list)  \
  struct type##SlotChecks {          \
    using R = type;                  \
    SLOT_LIST(list, SLOT_CHECK_IN, ) \
  };

// Descriptor rows. The context of a sub-record's rows is (offset of the sub-record, name prefix).
#define SLOT_BASE(base, prefix) base
#define SLOT_PREFIX(base, prefix) prefix
#define SLOT_ROW_IN(C, name, offset, size, kind)                                                 \
  SlotDesc{static_cast<std::uint16_t>(SLOT_BASE C + (offset)), static_cast<std::uint16_t>(size), \
           SLOT_PREFIX C #name, kind},
#define SLOT_ROW_IN_ARRAY(C, name, offset, count, size, kind) \
  SLOT_EACH_B_##count(SLOT_ROW_ARRAY_AT, C, name, offset, size, kind)
#define SLOT_ROW_ARRAY_AT(i, C, name, offset, size, kind)                     \
  SlotDesc{static_cast<std::uint16_t>(SLOT_BASE C + (offset) + (i) * (size)), \
           static_cast<std::uint16_t>(size), SLOT_PREFIX C #name "[" #i "]", kind},
#define SLOT_ROW_IN_ARRAY2(C, name, offset, count, count2, size, kind) \
  SLOT_EACH_B_##count(SLOT_ROW_ARRAY2_AT, C, name, offset, count2, size, kind)
#define SLOT_ROW_ARRAY2_AT(i, C, name, offset, count2, size, kind) \
  SLOT_EACH_C_##count2(SLOT_ROW_ARRAY2_AT2, i, C, name, offset, count2, size, kind)
#define SLOT_ROW_ARRAY2_AT2(j, i, C, name, offset, count2, size, kind)                           \
  SlotDesc{static_cast<std::uint16_t>(SLOT_BASE C + (offset) + ((i) * (count2) + (j)) * (size)), \
           static_cast<std::uint16_t>(size), SLOT_PREFIX C #name "[" #i "][" #j "]", kind},
#define SLOT_ROW_IN_REC(C, type, name, offset)                                      \
  SLOTS_##type(SLOT_ROW_IN, SLOT_ROW_IN_ARRAY, SLOT_ROW_IN_ARRAY2, SLOT_ROW_IN_REC, \
               SLOT_ROW_IN_RECS, (SLOT_BASE C + (offset), SLOT_PREFIX C #name "."))
#define SLOT_ROW_IN_RECS(C, type, name, offset, count) \
  SLOT_EACH_A_##count(SLOT_ROW_RECS_AT, C, type, name, offset)
#define SLOT_ROW_RECS_AT(i, C, type, name, offset)                                  \
  SLOTS_##type(SLOT_ROW_IN, SLOT_ROW_IN_ARRAY, SLOT_ROW_IN_ARRAY2, SLOT_ROW_IN_REC, \
               SLOT_ROW_IN_RECS,                                                    \
               (SLOT_BASE C + (offset) + (i) * sizeof(type), SLOT_PREFIX C #name "[" #i "]."))
#define SLOT_ROW(...) SLOT_ROW_IN((0, ), __VA_ARGS__)
#define SLOT_ROW_ARRAY(...) SLOT_ROW_IN_ARRAY((0, ), __VA_ARGS__)
#define SLOT_ROW_ARRAY2(...) SLOT_ROW_IN_ARRAY2((0, ), __VA_ARGS__)
#define SLOT_ROW_REC(...) SLOT_ROW_IN_REC((0, ), __VA_ARGS__)
#define SLOT_ROW_RECS(...) SLOT_ROW_IN_RECS((0, ), __VA_ARGS__)

// M(0, ...) ... M(count - 1, ...). Three families, so that the rows of a sub-record array can
// hold slot arrays (a macro does not expand inside its own expansion).
#define SLOT_EACH_A_1(M, ...) M(0, __VA_ARGS__)
#define SLOT_EACH_A_2(M, ...) SLOT_EACH_A_1(M, __VA_ARGS__) M(1, __VA_ARGS__)
#define SLOT_EACH_A_3(M, ...) SLOT_EACH_A_2(M, __VA_ARGS__) M(2, __VA_ARGS__)
#define SLOT_EACH_A_4(M, ...) SLOT_EACH_A_3(M, __VA_ARGS__) M(3, __VA_ARGS__)
#define SLOT_EACH_A_5(M, ...) SLOT_EACH_A_4(M, __VA_ARGS__) M(4, __VA_ARGS__)
#define SLOT_EACH_A_6(M, ...) SLOT_EACH_A_5(M, __VA_ARGS__) M(5, __VA_ARGS__)
#define SLOT_EACH_A_7(M, ...) SLOT_EACH_A_6(M, __VA_ARGS__) M(6, __VA_ARGS__)
#define SLOT_EACH_B_1(M, ...) M(0, __VA_ARGS__)
#define SLOT_EACH_B_2(M, ...) SLOT_EACH_B_1(M, __VA_ARGS__) M(1, __VA_ARGS__)
#define SLOT_EACH_B_3(M, ...) SLOT_EACH_B_2(M, __VA_ARGS__) M(2, __VA_ARGS__)
#define SLOT_EACH_B_4(M, ...) SLOT_EACH_B_3(M, __VA_ARGS__) M(3, __VA_ARGS__)
#define SLOT_EACH_B_5(M, ...) SLOT_EACH_B_4(M, __VA_ARGS__) M(4, __VA_ARGS__)
#define SLOT_EACH_B_6(M, ...) SLOT_EACH_B_5(M, __VA_ARGS__) M(5, __VA_ARGS__)
#define SLOT_EACH_B_7(M, ...) SLOT_EACH_B_6(M, __VA_ARGS__) M(6, __VA_ARGS__)
#define SLOT_EACH_C_1(M, ...) M(0, __VA_ARGS__)
#define SLOT_EACH_C_2(M, ...) SLOT_EACH_C_1(M, __VA_ARGS__) M(1, __VA_ARGS__)
#define SLOT_EACH_C_3(M, ...) SLOT_EACH_C_2(M, __VA_ARGS__) M(2, __VA_ARGS__)
#define SLOT_EACH_C_4(M, ...) SLOT_EACH_C_3(M, __VA_ARGS__) M(3, __VA_ARGS__)
