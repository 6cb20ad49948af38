// The frame kernel's record database: one process-wide table of numbered chapters of
// fixed-length binary records in numbered slots, with a sort index per chapter.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

struct dbm_free_bytes {
  void operator()(unsigned char* p) const { std::free(p); }
};

// Chapter descriptor. The records of a chapter lie one after the other in one block, slot s
// (from 0) at s · lrec, with an occupancy flag per slot; the block is taken as far as slots are
// written (a record is zero-filled when its slot is taken), not for every slot counted in mrec.
struct dbm_chap {
  int32_t mrec = 0; // slot count
  int32_t nrec = 0; // occupied slots
  int32_t lrec = 0; // record length in bytes
  int32_t iver = 0; // version of the record layout
  int32_t ndif = 0; // growth step
  int32_t nsrt = 0; // entries of the sort index
  char name[8] = {};
  std::unique_ptr<unsigned char, dbm_free_bytes> block; // blocked slots · lrec bytes
  int32_t blocked = 0;                                  // slots the block holds
  std::vector<unsigned char> used;                      // mrec flags, 1 occupied
  std::vector<int32_t> sort; // physical slots from 0, in sorted order
  int32_t low = 0;           // every slot below this one (from 0) is occupied

  bool occupied(int s) const { return s >= 0 && s < mrec && used[static_cast<size_t>(s)]; }
  // the record of an occupied slot s (from 0)
  unsigned char* record(int s) const { return block.get() + static_cast<size_t>(s) * static_cast<size_t>(lrec); }
};

// Chapter numbers count from 1; a number outside the table is "bad" and gives 0.
int dbm_define(int ic, int iver, int lrec, int mrec, int ndif, const char* name);
void dbm_free();
int dbm_clear(int ic);
int dbm_find(const char* name);
int dbm_version(const char* name);
int dbm_capacity(int ic);
int dbm_count(int ic);
// A number that changes with every change of the table (a record put or deleted, a chapter
// defined, cleared or sorted, the table freed): what was read from it while the number stays is
// still what it holds.
uint64_t dbm_generation();

// Direct access by slot number irec (from 1). A put with irec <= 0 takes the first empty slot.
int dbm_get(int ic, int irec, void* dest);
int dbm_put(int ic, int irec, const void* src);
int dbm_delete(int ic, int irec);

// Access through the sort index at position lr1 (from 1).
int dbm_sget(int ic1, int lr1, void* dest);
int dbm_sput(int ic1, int lr1, const void* src);
int dbm_sdelete(int ic1, int lr1);

// keys: "pack" (index in storage order), "perm" (storage made equal to the index order) or a key
// list such as "i4:8 i4:12 r8:24 ".
int dbm_sort(int ic, const char* keys);
int dbm_compare(const void* a, const void* b);

int dbm_dump(std::FILE* file);
int dbm_message(const char* text);

// Writes the whole database into the record file; 1 written, -1 not written (the previous file,
// if any, is kept).
int dbm_write(const char* path);

// Read access to the table for the record file and for tests: the table length and one
// descriptor (null for a number outside the table).
int dbm_table_length();
const dbm_chap* dbm_chapter(int ic);
