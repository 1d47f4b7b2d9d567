// A stand-in child program for the tests: copied in place of annex.chd or hardcpy.chd, it logs
// what it was handed and does what testchild.cfg in the current folder tells it, one command a line:
//   log                 append a line about this run to testchild.log
//   set SLOT TEXT       write TEXT (rest of the line) and a NUL at the slot SLOT (its name) of the
//                       sch.tmp record, write back
//   size N              cut or pad sch.tmp to N bytes
//   del_sch             delete sch.tmp
//   hand_back           hand the sch.tmp record back as annex does: written as sch.$$$, renamed
//                       to sch.$$N
//   keep_prt NAME       copy prt.tmp to NAME
//   del_prt             delete prt.tmp
//   write NAME SIZE C   create NAME holding SIZE copies of the character C
//   exit N              end with status N
//   wait_for NAME       wait until a file NAME exists (20 s at most)
// Without a testchild.cfg it only logs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "records/records.h"
#include "tests/support/record_fixture.h"

namespace {

std::vector<char> read_file(const char* name, bool* ok) {
  std::vector<char> data;
  FILE* f = std::fopen(name, "rb");
  *ok = f != nullptr;
  if (!f) return data;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

void write_file(const char* name, const std::vector<char>& data) {
  FILE* f = std::fopen(name, "wb");
  if (!f) return;
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

// The text of a slot of the sch.tmp record, by the slot's name.
std::string slot_text(const std::vector<char>& rec, const char* name) {
  const SlotDesc* slot = fixture_find(RETURN_BLOCK_DESC, name);
  std::string s;
  for (size_t i = slot->offset; i < slot->offset + slot->size && i < rec.size() && rec[i]; i++)
    s += rec[i];
  return s;
}

void log_run(const char* argv0, int argc) {
  bool have_sch = false, have_prt = false;
  std::vector<char> sch = read_file("sch.tmp", &have_sch);
  std::vector<char> prt = read_file("prt.tmp", &have_prt);
  const char* base = std::strrchr(argv0, '/');
  base = base ? base + 1 : argv0;
  FILE* log = std::fopen("testchild.log", "ab");
  if (!log) return;
  std::fprintf(log, "run %s args=%d sch=%ld", base, argc - 1, have_sch ? (long)sch.size() : -1L);
  if (have_sch)
    std::fprintf(log, " req=%s page=%s field=%s file=%s", slot_text(sch, "request_code").c_str(),
                 slot_text(sch, "resume_page").c_str(), slot_text(sch, "resume_field").c_str(),
                 slot_text(sch, "file_name").c_str());
  std::fprintf(log, " prt=%ld", have_prt ? (long)prt.size() : -1L);
  const char* env = std::getenv("TESTCHILD_ENV");
  std::fprintf(log, " env=%s\n", env ? env : "-");
  std::fclose(log);
}

}  // namespace

int main(int argc, char** argv) {
  bool have_cfg = false;
  std::vector<char> cfg = read_file("testchild.cfg", &have_cfg);
  if (!have_cfg) {
    log_run(argv[0], argc);
    return 0;
  }
  std::string all(cfg.begin(), cfg.end());
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    char cmd[32] = {0};
    int used = 0;
    if (std::sscanf(line.c_str(), "%31s %n", cmd, &used) < 1) continue;
    std::string rest = line.substr(used < (int)line.size() ? used : line.size());
    if (!std::strcmp(cmd, "log")) {
      log_run(argv[0], argc);
    } else if (!std::strcmp(cmd, "set")) {
      char name[64] = {0};
      int n = 0;
      if (std::sscanf(rest.c_str(), "%63s %n", name, &n) < 1) continue;
      const SlotDesc* slot = fixture_find(RETURN_BLOCK_DESC, name);
      if (slot == nullptr) continue;
      std::string text = rest.substr(n);
      bool ok = false;
      std::vector<char> sch = read_file("sch.tmp", &ok);
      if (!ok) continue;
      const size_t offset = slot->offset;
      if (sch.size() < offset + text.size() + 1) sch.resize(offset + text.size() + 1, 0);
      std::memcpy(sch.data() + offset, text.c_str(), text.size() + 1);
      write_file("sch.tmp", sch);
    } else if (!std::strcmp(cmd, "size")) {
      bool ok = false;
      std::vector<char> sch = read_file("sch.tmp", &ok);
      sch.resize(std::strtoul(rest.c_str(), nullptr, 10), 0);
      write_file("sch.tmp", sch);
    } else if (!std::strcmp(cmd, "hand_back")) {
      bool ok = false;
      std::vector<char> sch = read_file("sch.tmp", &ok);
      if (!ok) continue;
      write_file("sch.$$$", sch);
      std::rename("sch.$$$", "sch.$$N");
    } else if (!std::strcmp(cmd, "del_sch")) {
      std::remove("sch.tmp");
    } else if (!std::strcmp(cmd, "keep_prt")) {
      bool ok = false;
      std::vector<char> prt = read_file("prt.tmp", &ok);
      if (ok) write_file(rest.c_str(), prt);
    } else if (!std::strcmp(cmd, "del_prt")) {
      std::remove("prt.tmp");
    } else if (!std::strcmp(cmd, "write")) {
      char name[64] = {0};
      unsigned long size = 0;
      char c = 0;
      if (std::sscanf(rest.c_str(), "%63s %lu %c", name, &size, &c) == 3)
        write_file(name, std::vector<char>(size, c));
    } else if (!std::strcmp(cmd, "wait_for")) {
      for (int i = 0; i < 400; i++) {
        bool there = false;
        read_file(rest.c_str(), &there);
        if (there) break;
        usleep(50000);
      }
    } else if (!std::strcmp(cmd, "exit")) {
      return std::atoi(rest.c_str());
    }
  }
  return 0;
}
