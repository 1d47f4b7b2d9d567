// The schedules program's computations on clean records: the one reset of a new return (every
// record zeroed, the tax working values reset) before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "annex/sch_compute.h"
#include "records/records.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/record_fixture.h"

class SchComputeTest : public ::testing::Test {
 protected:
  void SetUp() override { tax_reset_return(); }
  void TearDown() override { tax_reset_return(); }
};

// Schedule D transactions: short term a gain of 2,000 and a loss of 500; long term a gain of
// 8,000, capital gain distributions of 500 and a carryover loss of 1,000 from 1991.
inline void fill_sch_d_gains() {
  fixture_fill(sch_d_data, {{"sd_l1a[0].price", "5000"},
                            {"sd_l1a[0].basis", "3000"},
                            {"sd_l1a[1].price", "1000"},
                            {"sd_l1a[1].basis", "1500"},
                            {"sd_l9a[0].price", "20000"},
                            {"sd_l9a[0].basis", "12000"},
                            {"sd_l14", "500"},
                            {"sd_l16", "1000"}});
}

// An amount as the computations write it: whole dollars right-justified in 10.
inline std::string amount_text(long dollars) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%10ld", dollars);
  return buf;
}

template <std::size_t N>
std::string text(const char (&slot)[N]) {
  return std::string(slot, form_slot_length(slot));
}

// Expected slot contents by name: an amount (whole dollars) or EMPTY for an empty slot.
inline constexpr long EMPTY = -2147483647L - 1;
using Expected = std::vector<std::pair<const char*, long>>;

template <class R>
void expect_slots(const R& record, const Expected& expected, const std::string& label = "") {
  for (const auto& [name, value] : expected) {
    const std::string want = value == EMPTY ? std::string() : amount_text(value);
    EXPECT_EQ(fixture_text(record, name), want) << label << ": " << name;
  }
}
