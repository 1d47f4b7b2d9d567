// The whole run through its files, in a scratch folder: sch.tmp in, the schedule file loaded and
// saved, sch.tmp out, the exit status, the disk boxes and the failures that keep the old files.
#include <vector>

#include "tests/annex/program/annex_fixture.h"

namespace {

struct ProgramTest : AnnexTest {
  TstScratch scratch;
};

ReturnBlock exchange(const char* request) {
  return fixture_record<ReturnBlock>({{"file_name", "SAMPLE.X92"},
                                      {"request_code", request},
                                      {"resume_page", "2"},
                                      {"resume_field", "11"},
                                      {"first_name", "PAT Q"},
                                      {"last_name", "SAMPLE"},
                                      {"ssn", "123-45-6789"}});
}

void write_exchange(const ReturnBlock& r) {
  ASSERT_TRUE(tst_write_file("sch.tmp", fixture_bytes(r)));
}
template <class R>
void write_part(const char* name, const R& part) {
  ASSERT_TRUE(tst_write_file(name, fixture_bytes(part)));
}
template <class R>
R read_part(const char* name) {
  R part{};
  std::vector<unsigned char> bytes = tst_read_bytes(name);
  EXPECT_EQ(bytes.size(), sizeof(R)) << name;
  if (bytes.size() == sizeof(R)) std::memcpy(&part, bytes.data(), sizeof(R));
  return part;
}

// sch_main with the keys; its status, or -1 when it asked for a key after the last one.
int run_main(const std::string& keys) {
  tst_keys(keys);
  int status = -1;
  tst_run([&] { status = sch_main(); });
  return status;
}

// clang-format off
const char* const ALL_FILES[] = {"sch.tmp",  "schc.x",   "schd.x",   "sche.x",
                                 "sch.$$N",  "schc.$$N", "schd.$$N", "sche.$$N"};
// clang-format on

// No temporary or staged file is left behind.
void expect_no_temporary_files() {
  for (size_t i = 4; i < sizeof ALL_FILES / sizeof ALL_FILES[0]; i++)
    EXPECT_FALSE(pc_file_exists(ALL_FILES[i])) << ALL_FILES[i];
  EXPECT_TRUE(tst_hidden_files().empty());
}

}  // namespace

TEST_F(ProgramTest, WithoutExchangeFileTheRunEndsAtOnceWritingNothing) {
  EXPECT_EQ(run_main(""), 0);
  for (const char* f : ALL_FILES) EXPECT_FALSE(pc_file_exists(f)) << f;
  // A short sch.tmp is no record: request 0, and the file stays as it was.
  std::string shorter(100, '\0');
  shorter.replace(13, 2, "97");
  tst_write_file("sch.tmp", shorter);
  EXPECT_EQ(run_main(""), 0);
  EXPECT_EQ(tst_read_file("sch.tmp"), shorter);
  EXPECT_FALSE(pc_file_exists("schc.x"));
}

TEST_F(ProgramTest, AnyOtherRequestEndsWithItsCode) {
  const char* codes[] = {"55", "0", "124"};
  for (const char* code : codes) {
    write_exchange(exchange(code));
    std::string before = tst_read_file("sch.tmp");
    EXPECT_EQ(run_main(""), std::atoi(code)) << code;
    EXPECT_EQ(tst_read_file("sch.tmp"), before) << code;
    for (size_t i = 1; i < sizeof ALL_FILES / sizeof ALL_FILES[0]; i++)
      EXPECT_FALSE(pc_file_exists(ALL_FILES[i])) << ALL_FILES[i];
  }
}

TEST_F(ProgramTest, ScheduleCRunWritesTheExchangeAndThePart) {
  write_exchange(exchange("97"));
  EXPECT_EQ(run_main("{PgDn}2500{Enter}{Esc}"), SCH_EXIT_EDITED);
  EXPECT_TRUE(tst_has("...............SWITCHING"));
  SchPartC c = read_part<SchPartC>("schc.x");
  EXPECT_STREQ(c.sc_l1, "      2500");
  EXPECT_STREQ(c.sc_first_name, "PAT Q");
  EXPECT_STREQ(c.sc_last_name, "SAMPLE");
  EXPECT_STREQ(c.sc_ssn, "123-45-6789");
  ReturnBlock back = read_part<ReturnBlock>("sch.tmp");
  // The control slots come back as the main program wrote them.
  EXPECT_STREQ(back.request_code, "97");
  EXPECT_STREQ(back.resume_page, "2");
  EXPECT_STREQ(back.resume_field, "11");
  EXPECT_STREQ(back.first_name, "PAT Q");
  EXPECT_EQ(sch_active_c, 1);
  EXPECT_EQ(sch_active_d + sch_active_e, 0);
  EXPECT_FALSE(pc_file_exists("schd.x"));
  EXPECT_TRUE(tst_hidden_files().empty());
  // The next run finds the figure and keeps a name typed over the prefilled one.
  annex_reset();
  form_set_text(c.sc_first_name, "PATRICIA");
  write_part("schc.x", c);
  write_exchange(exchange("97"));
  EXPECT_EQ(run_main("{PgDn}{Esc}"), SCH_EXIT_EDITED);
  SchPartC again = read_part<SchPartC>("schc.x");
  EXPECT_STREQ(again.sc_l1, "      2500");
  EXPECT_STREQ(again.sc_first_name, "PATRICIA");
}

// The Form 4684 rows show the transfers of the current return, and are empty without them.
TEST_F(ProgramTest, ScheduleDTakesTheForm4684TransfersOfTheReturn) {
  SchPartD d = fixture_record<SchPartD>(
      {{"sd_l9d_4684.kind", "OLD LOSS"}, {"sd_l9d_4684_gain", "500"}, {"sd_l1d_4684.kind", "X"}});
  write_part("schd.x", d);
  ReturnBlock r = exchange("98");
  fixture_fill(r, {{"f4684_st_text", "BOAT"}, {"f4684_st_amount", "1200"}});
  write_exchange(r);
  EXPECT_EQ(run_main("{Esc}"), SCH_EXIT_EDITED);
  SchPartD out = read_part<SchPartD>("schd.x");
  EXPECT_STREQ(out.sd_l1d_4684.kind, "BOAT");
  EXPECT_STREQ(out.sd_l1d_4684_gain, "      1200");
  EXPECT_TRUE(form_slot_blank(out.sd_l9d_4684.kind));
  EXPECT_TRUE(form_slot_blank(out.sd_l9d_4684_gain));
  EXPECT_STREQ(out.sd_name, "PAT Q SAMPLE");
  EXPECT_STREQ(out.sd_ssn, "123-45-6789");
}

// Request 123: the recalculation box only, Schedule D alone, both files, status 0; the Form 4684
// rows take the transfers of the return as a page run does, and no page is shown.
TEST_F(ProgramTest, RecalculationWritesBothFilesWithoutAPage) {
  SchPartD d = fixture_record<SchPartD>(
      {{"sd_l1d_4684.kind", "OLD"}, {"sd_l1a[0].price", "1000"}, {"sd_l1a[0].basis", "400"}});
  write_part("schd.x", d);
  ReturnBlock r = exchange("123");
  fixture_fill(r, {{"f4684_st_text", "NEW"}});
  write_exchange(r);
  EXPECT_EQ(run_main(""), 0);
  EXPECT_FALSE(tst_has("CAPITAL GAINS"));
  EXPECT_FALSE(tst_has("RECALCULATING"));  // closed at the end
  SchPartD out = read_part<SchPartD>("schd.x");
  EXPECT_STREQ(out.sd_l1d_4684.kind, "NEW");
  EXPECT_TRUE(form_slot_blank(out.sd_name));
  EXPECT_EQ(util_slot_amount(out.sd_l1a_gain[0]), 600);
  ReturnBlock back = read_part<ReturnBlock>("sch.tmp");
  EXPECT_STREQ(back.request_code, "123");
  EXPECT_EQ(util_slot_amount(back.sch_d_net_gain), 600);
  EXPECT_EQ(sch_active_d, 0);
  EXPECT_FALSE(pc_file_exists("schc.x") || pc_file_exists("sche.x"));
  // The box, seen while the run waits on the space box of the part file.
  annex_reset();
  write_exchange(r);
  pc_test_force_disk_free(5000);
  EXPECT_EQ(run_main(""), -1);
  EXPECT_EQ(tst_text_at(10, 11, 27), " .....RECALCULATING SCH D  ");
  EXPECT_TRUE(tst_attr_run(10, 10, 27, 0x70));  // the text in the highlight attribute
  EXPECT_TRUE(tst_has("Insufficient disk space.  Data may be lost."));
}

// A Form 4684 gain that went away since Schedule D was opened leaves Schedule D and Form 1040 at
// the recalculation; one that is there reaches them.
TEST_F(ProgramTest, RecalculationTakesTheForm4684RowsOfTheReturn) {
  struct Case {
    const char* label;
    FixtureSlots transfers;  // in the return
    double net_gain;         // Form 1040 line 13 from sch.tmp
    const char* flag;
    // clang-format off
  } cases[] = {
      {"the gain is gone", {}, 0, "0"},
      {"a short-term gain", {{"f4684_st_text", "BOAT"}, {"f4684_st_amount", "2000"}}, 2000, "1"},
      {"a long-term gain", {{"f4684_lt_text", "CAR"}, {"f4684_lt_amount", "700"}}, 700, "1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    write_part("schd.x", fixture_record<SchPartD>({{"sd_l1d_4684.kind", "BOAT"},
                                                   {"sd_l1d_4684_gain", "2000"},
                                                   {"sd_l9d_4684.kind", "OLD"},
                                                   {"sd_l9d_4684_gain", "900"}}));
    ReturnBlock r = exchange("123");
    fixture_fill(r, {{"sch_d_flag", "1"}, {"sch_d_net_gain", "2900"}});
    fixture_fill(r, c.transfers);
    write_exchange(r);
    EXPECT_EQ(run_main(""), 0) << c.label;
    ReturnBlock back = read_part<ReturnBlock>("sch.tmp");
    EXPECT_EQ(util_slot_amount(back.sch_d_net_gain), c.net_gain) << c.label;
    EXPECT_STREQ(back.sch_d_flag, c.flag) << c.label;
    SchPartD out = read_part<SchPartD>("schd.x");
    EXPECT_STREQ(out.sd_l1d_4684.kind, form_slot_blank(r.f4684_st_text) ? "" : "BOAT") << c.label;
    EXPECT_STREQ(out.sd_l9d_4684.kind, form_slot_blank(r.f4684_lt_text) ? "" : "CAR") << c.label;
  }
}

// Request 123 without a Schedule D: nothing to recalculate, nothing written.
TEST_F(ProgramTest, RecalculationWithoutScheduleDWritesNothing) {
  ReturnBlock r = exchange("123");
  r.last_name[0] = 1;  // a control byte: a rewritten sch.tmp would have it cleaned
  write_exchange(r);
  std::string before = tst_read_file("sch.tmp");
  EXPECT_EQ(run_main(""), 0);
  EXPECT_EQ(tst_read_file("sch.tmp"), before);
  EXPECT_FALSE(pc_file_exists("schd.x"));
  EXPECT_TRUE(tst_hidden_files().empty());
}

// A schd.x of the wrong size (cut short by a full disk) is not recalculated into an empty
// Schedule D: the user is told, and neither file is written.
TEST_F(ProgramTest, RecalculationOfADamagedScheduleDWritesNothing) {
  ReturnBlock r = exchange("123");
  r.last_name[0] = 1;
  write_exchange(r);
  tst_write_file("schd.x", std::string(100, 'x'));
  std::string before = tst_read_file("sch.tmp");
  EXPECT_EQ(run_main("{Space}"), 0);
  EXPECT_EQ(tst_read_file("sch.tmp"), before);
  EXPECT_EQ(tst_read_file("schd.x"), std::string(100, 'x'));
  annex_reset();
  EXPECT_EQ(run_main(""), -1);
  EXPECT_TRUE(tst_has("Disk error. Error opening file.")) << tst_dump();
  expect_no_temporary_files();
}

// Storing a part and loading it again gives the same bytes, those no slot uses included.
TEST_F(ProgramTest, PartsComeBackByteForByte) {
  struct Case {
    int16_t request;
    void* part;
    size_t size;
    const char* file;
    const RecordDesc* desc;
  };
  // clang-format off
  const Case cases[] = {{REQUEST_SCH_C, &sch_c_data, SCH_PART_C_SIZE, "schc.x", &SCH_PART_C_DESC},
                        {REQUEST_SCH_D, &sch_d_data, SCH_PART_D_SIZE, "schd.x", &SCH_PART_D_DESC},
                        {REQUEST_SCH_E, &sch_e_data, SCH_PART_E_SIZE, "sche.x", &SCH_PART_E_DESC}};
  // clang-format on
  for (const Case& c : cases) {
    sch_request = c.request;
    std::vector<unsigned char> bytes(c.size);
    for (size_t i = 0; i < c.size; i++)
      bytes[i] = (i % 7 == 6) ? 0 : static_cast<unsigned char>('A' + i % 26);
    std::memcpy(c.part, bytes.data(), c.size);
    EXPECT_EQ(sch_save_part(c.file), 1) << c.file;
    std::memset(c.part, 0, c.size);
    EXPECT_EQ(sch_load_part(c.file), 1) << c.file;
    EXPECT_EQ(tst_read_bytes(c.file), bytes) << c.file;
    // Reading ends every slot within its size; every other byte comes back as stored.
    std::vector<unsigned char> expected = bytes;
    for (size_t i = 0; i < c.desc->count; i++) {
      const SlotDesc& s = c.desc->slots[i];
      if (s.kind != SLOT_UNUSED) expected[s.offset + s.size - 1] = 0;
    }
    std::vector<unsigned char> back(static_cast<unsigned char*>(c.part),
                                    static_cast<unsigned char*>(c.part) + c.size);
    EXPECT_EQ(back, expected) << c.file;
  }
  // Bytes no slot uses travel through a whole run unchanged.
  annex_reset();
  SchPartC c{};
  std::memcpy(c.unused_511, "0123456789", 11);
  write_part("schc.x", c);
  write_exchange(exchange("97"));
  EXPECT_EQ(run_main("{Esc}"), SCH_EXIT_EDITED);
  SchPartC out = read_part<SchPartC>("schc.x");
  EXPECT_EQ(std::memcmp(out.unused_511, "0123456789", 11), 0);
}

// A short or oversized file is no record: the schedule starts empty, and the run stores a whole one.
TEST_F(ProgramTest, ShortOrOversizedPartFileIsNoRecord) {
  const size_t sizes[] = {100, SCH_PART_C_SIZE - 1, SCH_PART_C_SIZE + 1, 4000};
  for (size_t n : sizes) {
    annex_reset();
    tst_write_file("schc.x", std::string(n, 'Z'));
    sch_request = REQUEST_SCH_C;
    EXPECT_EQ(sch_load_part("schc.x"), 0) << n;
    EXPECT_EQ(sch_c_data.sc_a_business[0], 0) << n;
    write_exchange(exchange("97"));
    EXPECT_EQ(run_main("{Esc}"), SCH_EXIT_EDITED) << n;
    SchPartC out = read_part<SchPartC>("schc.x");
    EXPECT_STREQ(out.sc_first_name, "PAT Q") << n;
  }
  // No file at all: the part stays empty, without a message.
  annex_reset();
  util_delete_file("schc.x");
  sch_request = REQUEST_SCH_C;
  EXPECT_EQ(sch_load_part("schc.x"), 1);
}

// The room for both files is tested before either is written: with room for sch.tmp but not for
// the part, the space box once, and both old files stay as they were.
TEST_F(ProgramTest, TooLittleSpaceForEitherFileWritesNeither) {
  SchPartC old = fixture_record<SchPartC>({{"sc_a_business", "OLD SHOP"}});
  struct Case {
    const char* request;
    long long free;
    const char* keys;
    // clang-format off
  } cases[] = {
      {"97", 5000, "{Enter}{Enter}{Enter}NEW{Esc}"},
      {"97", 4298, "{Enter}{Enter}{Enter}NEW{Esc}"},
      {"97", 5330, "{Esc}"},
      {"97", 9629, "{Esc}"},   // room for each file, not for both at once
      {"123", 5000, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    bool recalc = std::strcmp(c.request, "123") == 0;
    const char* part = recalc ? "schd.x" : "schc.x";
    if (recalc)
      write_part(part, fixture_record<SchPartD>({{"sd_l1a[0].price", "1000"}}));
    else
      write_part(part, old);
    ReturnBlock r = exchange(c.request);
    r.last_name[0] = 1;  // a control byte, cleaned on reading: a rewritten sch.tmp loses it
    write_exchange(r);
    std::string part_before = tst_read_file(part);
    std::string exchange_before = tst_read_file("sch.tmp");
    pc_test_force_disk_free(c.free);
    EXPECT_EQ(run_main(c.keys), -1) << c.request << " " << c.free;
    EXPECT_TRUE(tst_has("Insufficient disk space.  Data may be lost."))
        << c.request << " " << c.free;
    annex_reset();
    pc_test_force_disk_free(c.free);
    EXPECT_EQ(run_main(std::string(c.keys) + "{Space}"), recalc ? 0 : SCH_EXIT_EDITED)
        << c.request << " " << c.free;
    EXPECT_EQ(tst_read_file(part), part_before) << c.request << " " << c.free;
    EXPECT_EQ(tst_read_file("sch.tmp"), exchange_before) << c.request << " " << c.free;
    expect_no_temporary_files();
  }
  // With room for both (whole sectors of 512 bytes), both are written.
  annex_reset();
  write_part("schc.x", old);
  write_exchange(exchange("97"));
  pc_test_force_disk_free(19 * 512);
  EXPECT_EQ(run_main("{Enter}{Enter}{Enter}NEW{Esc}"), SCH_EXIT_EDITED);
  EXPECT_STREQ(read_part<SchPartC>("schc.x").sc_a_business, "NEW SHOP");
}

// A write of either file that fails leaves both old files whole and no temporary file behind;
// the user is told once.
TEST_F(ProgramTest, FailedWritesKeepBothOldFiles) {
  SchPartC old = fixture_record<SchPartC>({{"sc_a_business", "OLD SHOP"}});
  ReturnBlock r = exchange("97");
  r.last_name[0] = 1;  // a control byte, cleaned on reading: a rewritten sch.tmp loses it
  struct Case {
    const char* label;
    void (*fail)();
    // clang-format off
  } cases[] = {
      {"the part's write", [] { pc_test_fail_write_after(1); }},
      {"the record's write", [] { pc_test_fail_write_after(2); }},
      {"the part's create", [] { pc_test_fail_next_create(); }},
      {"the record's rename (the commit)", [] { pc_test_fail_next_rename(); }},
      {"the part's rename after the commit", [] { pc_test_fail_rename_after(2); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    write_part("schc.x", old);
    write_exchange(r);
    std::string part_before = tst_read_file("schc.x");
    std::string exchange_before = tst_read_file("sch.tmp");
    c.fail();
    EXPECT_EQ(run_main("{Enter}{Enter}{Enter}NEW{Esc}"), -1) << c.label;
    EXPECT_TRUE(tst_has("Disk error. Error opening file.")) << c.label;
    annex_reset();
    c.fail();
    EXPECT_EQ(run_main("{Enter}{Enter}{Enter}NEW{Esc}{Space}"), SCH_EXIT_EDITED) << c.label;
    EXPECT_EQ(tst_read_file("schc.x"), part_before) << c.label;
    EXPECT_EQ(tst_read_file("sch.tmp"), exchange_before) << c.label;
    expect_no_temporary_files();
  }
}

// Once the part is in its place the hand-back stands: a copy of the record into sch.tmp that
// fails is no error, and sch.$$N holds the record that belongs to the new part.
TEST_F(ProgramTest, AFailedCopyIntoSchTmpKeepsTheHandBack) {
  struct Case {
    const char* label;
    void (*fail)();
    // clang-format off
  } cases[] = {
      {"the copy's write", [] { pc_test_fail_write_after(3); }},
      {"the copy's rename", [] { pc_test_fail_rename_after(3); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    ReturnBlock r = exchange("97");
    r.last_name[0] = 1;  // a control byte, cleaned on reading: a rewritten sch.tmp loses it
    write_exchange(r);
    std::string exchange_before = tst_read_file("sch.tmp");
    c.fail();
    EXPECT_EQ(run_main("{PgDn}2500{Enter}{Esc}"), SCH_EXIT_EDITED) << c.label;
    EXPECT_FALSE(tst_has("Disk error")) << c.label;
    EXPECT_STREQ(read_part<SchPartC>("schc.x").sc_l1, "      2500") << c.label;
    ReturnBlock back = read_part<ReturnBlock>("sch.$$N");
    EXPECT_EQ(util_slot_amount(back.sch_c_net_profit), 2500) << c.label;
    EXPECT_EQ(tst_read_file("sch.tmp"), exchange_before) << c.label;
    EXPECT_FALSE(pc_file_exists("schc.$$N")) << c.label;
    EXPECT_TRUE(tst_hidden_files().empty()) << c.label;
    util_delete_file("sch.$$N");
  }
}

// The calculator of the schedules program shows four decimals in seven characters.
TEST_F(ProgramTest, CalculatorUsesTheSevenCharacterRate) {
  calc_rate_format = {};
  write_exchange(exchange("97"));
  run_main("{Alt+C}n{Enter}{F4}1.5{Enter}{Enter}");
  EXPECT_EQ(calc_rate_format.format, sch_format_rate7);
  EXPECT_STREQ(calc_result, " 1.5000");
  // A total beyond 99.9999 is refused: calc_result never holds "00.0000".
  annex_reset();
  write_exchange(exchange("97"));
  run_main("{Alt+C}n{Enter}{F4}60{Enter}{Enter}60{Enter}{Enter}");
  EXPECT_STREQ(calc_result, "60.0000");
  EXPECT_EQ(pc_test_bells(), 1);
}

namespace {

// Schedule D's tax lines take Form 1040 line 35, which its own gain changes: one recompute of the
// schedule settles them.
TEST_F(ProgramTest, OneRecomputeSettlesScheduleDWithForm1040) {
  form_return = fixture_record<ReturnBlock>({{"filing_single", "x"}, {"f1040_l7", "90000"}});
  sch_d_data = fixture_record<SchPartD>({{"sd_l9a[0].kind", "STOCK"},
                                         {"sd_l9a[0].acquired", "01/02/80"},
                                         {"sd_l9a[0].sold", "06/01/92"},
                                         {"sd_l9a[0].price", "60000"},
                                         {"sd_l9a[0].basis", "10000"}});
  sch_active_d = 1;
  sch_recompute_all();
  EXPECT_EQ(std::string(sch_d_data.sd_l30), std::string(form_return.f1040_l35));
  EXPECT_NE(util_slot_amount(form_return.f1040_l35), 0.0);
  sch_active_d = 0;
}

}  // namespace
