// One recompute over a return with every form and worksheet in use.
#include <benchmark/benchmark.h>

#include "records/records.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/record_fixture.h"

// Times the tax recompute with Google Benchmark on one densely filled joint return. The helper
// writes the shared global records, switches on the optional forms and recomputes once, all before
// the timed loops begin. Both benchmarks then recompute those same globals over and over without
// refilling them. One times tax_recompute_all and the other a single tax_recompute_pass, so the
// gap between the two results is the cost of what the full call does beyond one pass.
static void fill_full_return() {
  // The records are globals and the library may call a benchmark function several times while it
  // picks an iteration count, so each call begins with a reset.
  tax_reset_return();
  // The entries agree with each other: one filing status is marked, as form_check_field demands,
  // and f1040_l6c_lived is 2 to match the two EIC children.
  fixture_fill(form_return, {{"filing_joint", "X"},
                             {"f1040_l6a", "X"},
                             {"f1040_l6b", "X"},
                             {"f1040_l6c_lived", "2"},
                             {"f1040_l7", "41000"},
                             {"f1040_l8b", "150"},
                             {"f1040_l10", "300"},
                             {"f1040_l17b", "4000"},
                             {"f1040_l21a", "6000"},
                             {"f1040_l24a", "1000"},
                             {"sch_c_net_profit", "6000"},
                             {"sch_d_net_gain", "3000"},
                             {"sch_d_long_gain", "2500"},
                             {"sch_e_net_income", "1200"},
                             {"f1040_l19", "800"},
                             {"f1040_l47", "900"},
                             {"ws_seh_premiums", "1200"},
                             {"sb_l1_payer1", "700"},
                             {"sb_l1_payer2", "450"},
                             {"sb_l3", "100"},
                             {"sb_l5_payer1", "900"},
                             {"sb_l7", "100"},
                             {"sa_l1", "4000"},
                             {"sa_l5", "2200"},
                             {"sa_l6", "1900"},
                             {"sa_l9a", "6500"},
                             {"sa_l13", "800"},
                             {"sa_l20_row1", "300"},
                             {"sa_l25_other", "100"},
                             {"f1040_l44d", "20"},
                             {"f1040_l54", "4800"},
                             {"f1040_l55", "400"},
                             {"f1040_l65", "10"},
                             {"ira_under_70", "y"},
                             {"ira_covered", "y"},
                             {"ira_earned", "30000"},
                             {"ira_spouse_earned", "11000"},
                             {"eic_l1_child1_name1", "ANN"},
                             {"eic_l1_child2_name1", "BOB"},
                             {"eic_l1_child2_birth_year", "1992"},
                             {"eic_l3", "300"}});
  fixture_fill(form_section_2106, {{"f2106_l12_v1", "03/15/91"},
                                   {"f2106_l13_v1", "15000"},
                                   {"f2106_l14_v1", "9000"},
                                   {"f2106_l17_v1", "2000"},
                                   {"f2106_l23_v1", "2400"},
                                   {"f2106_l30_v1", "14000"},
                                   {"f2106_l33_v1", "   0.2000"},
                                   {"f2106_l12_v2", "06/01/84"},
                                   {"f2106_l13_v2", "8000"},
                                   {"f2106_l14_v2", "2000"},
                                   {"f2106_l23_v2", "900"},
                                   {"f2106_l2", "150"},
                                   {"f2106_l3", "600"},
                                   {"f2106_l5", "700"},
                                   {"f2106_l7_a", "300"}});
  fixture_fill(form_section_2441, {{"f2441_l3", "2"},
                                   {"f2441_l1_p1_amount", "2500"},
                                   {"f2441_l1_p2_amount", "1500"},
                                   {"f2441_l4", "4000"},
                                   {"f2441_l9", "30000"},
                                   {"f2441_l10", "11000"},
                                   {"f2441_l17", "1000"},
                                   {"f2441_l15_expenses", "200"},
                                   {"f2441_l15_agi", "38000"}});
  fixture_fill(form_section_3903, {{"f3903_l1", "120"},
                                   {"f3903_l2", "15"},
                                   {"f3903_l4", "2500"},
                                   {"f3903_l5", "600"},
                                   {"f3903_l6", "200"},
                                   {"f3903_l9", "700"},
                                   {"f3903_l10", "900"},
                                   {"f3903_l11", "300"},
                                   {"f3903_l14", "1800"}});
  // Property a is a short-term loss, with 1500 recovered against 9000. Property b is a long-term
  // gain of 2600 - 2000 = 600, so both outcomes are present.
  fixture_fill(form_section_4684, {{"f4684_a_st", "X"},
                                   {"f4684_l2_a", "9000"},
                                   {"f4684_l3_a", "1500"},
                                   {"f4684_l5_a", "12000"},
                                   {"f4684_l6_a", "3000"},
                                   {"f4684_b_lt", "X"},
                                   {"f4684_l2_b", "2000"},
                                   {"f4684_l3_b", "2600"}});
  // IRA and EIC have flags too, although their fields sit in form_return; all six are set before
  // the recompute below.
  form_active_ira = form_active_2106 = form_active_2441 = 1;
  form_active_3903 = form_active_4684 = form_active_eic = 1;
  tax_reset_working_values();
  // Settles the figures here, so that work needed only after a fresh fill stays out of the
  // timings.
  tax_recompute_all();
}

// tax_recompute_all on a settled return: one pass and the test that nothing changed.
static void BM_RecomputeAll(benchmark::State& state) {
  fill_full_return();
  for (auto _ : state) {
    tax_recompute_all();
    // Makes the compiler treat the global record as used, so the stored results cannot be
    // discarded.
    benchmark::DoNotOptimize(form_return);
  }
}
BENCHMARK(BM_RecomputeAll);

// The pass alone: every form computation and Form 1040.
static void BM_RecomputePass(benchmark::State& state) {
  // The same fill as the other benchmark, which keeps the two timings comparable.
  fill_full_return();
  for (auto _ : state) {
    tax_recompute_pass();
    benchmark::DoNotOptimize(form_return);
  }
}
BENCHMARK(BM_RecomputePass);

// Supplies main, which runs the registered benchmarks; --benchmark_filter=RecomputePass, for
// example, picks just the second.
BENCHMARK_MAIN();
