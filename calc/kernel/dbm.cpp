#include "dbm.h"

#include "drovik_host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::vector<dbm_chap> g_table; // length always a multiple of 10
uint64_t g_generation = 0;     // counts the changes of the table

enum key_kind { key_i1, key_i2, key_i4, key_r4, key_r8 };
struct sort_key {
  key_kind kind;
  int offset;
};
sort_key g_keys[128];
int g_nkeys = 0;
int g_sort_chapter = 0;

// Upper bound of a chapter's slot count: an absurd record number (from a damaged record) fails
// instead of exhausting memory. The largest chapters of real models hold a few million results.
constexpr int64_t k_max_slots = int64_t(1) << 24;

constexpr int k_max_chapters = 1 << 16;

dbm_chap* chap(int ic)
{
  if (ic < 1 || ic > static_cast<int>(g_table.size()))
    return nullptr;
  return &g_table[ic - 1];
}

// Chapters with slots are defined; a zero descriptor is an undefined chapter.
dbm_chap* defined(int ic)
{
  dbm_chap* c = chap(ic);
  return c && c->mrec > 0 ? c : nullptr;
}

// First empty slot (from 1); appending records one after the other stays linear because the
// search starts at the lowest slot that may be empty.
int first_empty(dbm_chap& c)
{
  int i = c.low < 0 ? 0 : c.low;
  while (i < c.mrec && c.used[static_cast<size_t>(i)])
    ++i;
  c.low = i;
  return i + 1;
}

// Makes the block hold at least n slots: it grows to twice its size at least (whatever the
// chapter's growth step), so that records written one after the other cost linear time; realloc
// moves a large block's pages instead of copying them, and pages no record reached stay
// untouched.
bool hold_slots(dbm_chap& c, int64_t n)
{
  if (n <= c.blocked)
    return true;
  const int64_t want =
      std::min<int64_t>(std::max<int64_t>({n, 2 * int64_t(c.blocked), 64}), k_max_slots);
  void* grown =
      std::realloc(c.block.get(), static_cast<size_t>(want) * static_cast<size_t>(c.lrec));
  if (!grown)
    return false;
  (void)c.block.release();
  c.block.reset(static_cast<unsigned char*>(grown));
  c.blocked = static_cast<int32_t>(want);
  return true;
}

// An empty chapter of the given slot count: no block yet, every flag clear.
void empty_slots(dbm_chap& c, int slots)
{
  ++g_generation;
  std::vector<unsigned char> flags(static_cast<size_t>(slots), 0);
  c.used.swap(flags);
  c.block.reset();
  c.blocked = 0;
  c.mrec = slots;
}

// Steps 3 to 5 of a put into slot s (from 1); 0 when the slot array cannot grow.
int put_slot(dbm_chap& c, int64_t s, const void* src)
{
  ++g_generation;
  if (s < 1 || s > k_max_slots)
    return 0;
  try {
    if (s > c.mrec) {
      int64_t grown = (s - 1 + c.ndif) / c.ndif * c.ndif;
      if (grown > k_max_slots)
        grown = k_max_slots;
      if (s > grown)
        return 0;
      c.used.resize(static_cast<size_t>(grown), 0);
      c.mrec = static_cast<int32_t>(grown);
    }
    if (!hold_slots(c, s))
      return 0;
    const int i = static_cast<int>(s - 1);
    if (!c.used[static_cast<size_t>(i)]) {
      if (!src)
        std::memset(c.record(i), 0, static_cast<size_t>(c.lrec));
      c.used[static_cast<size_t>(i)] = 1;
      ++c.nrec;
    }
    if (src)
      std::memcpy(c.record(i), src, static_cast<size_t>(c.lrec));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return static_cast<int>(s);
}

int delete_slot(dbm_chap& c, int irec)
{
  ++g_generation;
  if (irec < 1 || !c.occupied(irec - 1))
    return c.nrec;
  c.used[static_cast<size_t>(irec - 1)] = 0;
  if (irec - 1 < c.low)
    c.low = irec - 1;
  return --c.nrec;
}

int position_box(const char* what, int ic1, int lr1)
{
  char text[96];
  std::snprintf(text, sizeof text, "%s: ic1=%i, lr1=%i invalid!", what, ic1, lr1);
  dbm_message(text);
  return 0;
}

// Item sizes of the key kinds, for the check that an item lies inside the record.
int key_size(key_kind k)
{
  switch (k) {
  case key_i1: return 1;
  case key_i2: return 2;
  case key_i4: return 4;
  case key_r4: return 4;
  case key_r8: return 8;
  }
  return 8;
}

void add_key(key_kind kind, int offset, int lrec)
{
  // An item that would read outside the record is dropped rather than read; the bound is taken
  // as lrec - size so that an offset near INT_MAX cannot overflow past it.
  if (g_nkeys >= 128 || offset < 0 || offset > lrec - key_size(kind))
    return;
  g_keys[g_nkeys++] = {kind, offset};
}

void parse_keys(const char* text, int lrec)
{
  g_nkeys = 0;
  const char* p = text;
  while (*p) {
    char type = 0;
    int size = 0, offset = 0, used = 0;
    if (std::sscanf(p, "%c%i:%i%n", &type, &size, &offset, &used) != 3 || used <= 0)
      break;
    p += used;
    if (*p == ' ')
      ++p;
    switch (type) {
    case 'c':
      for (int i = 0; i < size && g_nkeys < 128 && offset <= lrec - 1 - i; ++i)
        add_key(key_i1, offset + i, lrec);
      break;
    case 'i':
      if (size == 1)
        add_key(key_i1, offset, lrec);
      else if (size == 2)
        add_key(key_i2, offset, lrec);
      else if (size == 4)
        add_key(key_i4, offset, lrec);
      break;
    case 'r':
      if (size == 4)
        add_key(key_r4, offset, lrec);
      else if (size == 8)
        add_key(key_r8, offset, lrec);
      break;
    default:
      break;
    }
  }
}

template <class T> T read_at(const unsigned char* rec, int offset)
{
  T v;
  std::memcpy(&v, rec + offset, sizeof v);
  return v;
}

template <class T> int order(T a, T b)
{
  if (a < b)
    return -1;
  if (b < a)
    return 1;
  return 0; // equal, or unordered floats
}

// The records' order by the parsed keys: −1, 0 or 1.
int compare_records(const unsigned char* ra, const unsigned char* rb)
{
  for (int i = 0; i < g_nkeys; ++i) {
    const sort_key& k = g_keys[i];
    int r = 0;
    switch (k.kind) {
    case key_i1: r = order(read_at<int8_t>(ra, k.offset), read_at<int8_t>(rb, k.offset)); break;
    case key_i2: r = order(read_at<int16_t>(ra, k.offset), read_at<int16_t>(rb, k.offset)); break;
    case key_i4: r = order(read_at<int32_t>(ra, k.offset), read_at<int32_t>(rb, k.offset)); break;
    case key_r4: r = order(read_at<float>(ra, k.offset), read_at<float>(rb, k.offset)); break;
    case key_r8: r = order(read_at<double>(ra, k.offset), read_at<double>(rb, k.offset)); break;
    }
    if (r != 0)
      return r;
  }
  return 0;
}

} // namespace

int dbm_define(int ic, int iver, int lrec, int mrec, int ndif, const char* name)
{
  if (ic < 1 || ic > k_max_chapters || !name || lrec <= 0)
    return 0;
  try {
    if (ic > static_cast<int>(g_table.size()))
      g_table.resize(static_cast<size_t>((ic + 9) / 10 * 10));
    dbm_chap& c = g_table[ic - 1];
    int slots = mrec != 0 ? (mrec > 10 ? mrec : 10) : (c.mrec > 10 ? c.mrec : 10);
    int step = ndif != 0 ? (ndif > 10 ? ndif : 10) : (c.ndif > 10 ? c.ndif : 10);
    if (slots > k_max_slots || step > k_max_slots)
      return 0;
    empty_slots(c, slots);
    c.sort.clear();
    c.sort.shrink_to_fit();
    std::memset(c.name, 0, sizeof c.name);
    std::strncpy(c.name, name, 7);
    c.iver = iver;
    c.lrec = lrec;
    c.ndif = step;
    c.nrec = 0;
    c.nsrt = 0;
    c.low = 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return ic;
}

void dbm_free()
{
  ++g_generation;
  std::vector<dbm_chap>().swap(g_table);
}

int dbm_clear(int ic)
{
  dbm_chap* c = defined(ic);
  if (!c)
    return 0;
  try {
    int step = c->ndif > 0 ? c->ndif : 10;
    empty_slots(*c, step);
    c->ndif = step;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  c->nrec = 0;
  c->nsrt = 0;
  c->low = 0;
  std::vector<int32_t>().swap(c->sort);
  return ic;
}

uint64_t dbm_generation()
{
  return g_generation;
}

int dbm_find(const char* name)
{
  if (!name)
    return 0;
  for (size_t i = 0; i < g_table.size(); ++i)
    if (g_table[i].mrec > 0 && std::strcmp(g_table[i].name, name) == 0)
      return static_cast<int>(i + 1);
  return 0;
}

int dbm_version(const char* name)
{
  int ic = dbm_find(name);
  return ic ? g_table[ic - 1].iver : 999;
}

int dbm_capacity(int ic)
{
  const dbm_chap* c = chap(ic);
  return c ? c->mrec : 0;
}

int dbm_count(int ic)
{
  const dbm_chap* c = chap(ic);
  return c ? c->nrec : 0;
}

int dbm_get(int ic, int irec, void* dest)
{
  const dbm_chap* c = defined(ic);
  // irec below 1 names no slot (irec - 1 of INT_MIN would overflow)
  if (!c || irec < 1 || !c->occupied(irec - 1))
    return 0;
  if (dest)
    std::memcpy(dest, c->record(irec - 1), static_cast<size_t>(c->lrec));
  return irec;
}

int dbm_put(int ic, int irec, const void* src)
{
  dbm_chap* c = defined(ic);
  if (!c)
    return 0;
  int64_t s = irec > 0 ? irec : first_empty(*c);
  return put_slot(*c, s, src);
}

int dbm_delete(int ic, int irec)
{
  dbm_chap* c = defined(ic);
  if (!c)
    return 0;
  return delete_slot(*c, irec);
}

int dbm_sget(int ic1, int lr1, void* dest)
{
  const dbm_chap* c = defined(ic1);
  if (!c)
    return 0;
  if (lr1 < 1 || lr1 > c->nsrt || lr1 > static_cast<int>(c->sort.size()))
    return position_box("dbm_sget", ic1, lr1);
  int slot = c->sort[lr1 - 1];
  if (!c->occupied(slot))
    return 0;
  if (dest)
    std::memcpy(dest, c->record(slot), static_cast<size_t>(c->lrec));
  return slot + 1;
}

int dbm_sput(int ic1, int lr1, const void* src)
{
  dbm_chap* c = defined(ic1);
  if (!c)
    return 0;
  if (lr1 < 1 || lr1 > c->nsrt || lr1 > static_cast<int>(c->sort.size()))
    return position_box("dbm_sput", ic1, lr1);
  int slot = c->sort[lr1 - 1];
  int64_t s = slot < 0 ? first_empty(*c) : static_cast<int64_t>(slot) + 1;
  return put_slot(*c, s, src);
}

int dbm_sdelete(int ic1, int lr1)
{
  dbm_chap* c = defined(ic1);
  if (!c)
    return 0;
  if (lr1 < 1 || lr1 > c->nsrt || lr1 > static_cast<int>(c->sort.size()))
    return position_box("dbm_sput", ic1, lr1);
  return delete_slot(*c, c->sort[lr1 - 1] + 1);
}

int dbm_sort(int ic, const char* keys)
{
  dbm_chap* c = defined(ic);
  if (!c)
    return 0;
  ++g_generation;
  g_sort_chapter = ic;
  const char* text = keys ? keys : "";

  if (std::strncmp(text, "perm", 4) == 0) {
    // Only a sort index that still names every record exactly once can be made the storage
    // order; a stale one (the chapter changed since its sort) is refused.
    if (c->sort.empty() || c->nsrt != c->nrec || static_cast<int>(c->sort.size()) < c->nrec)
      return 0;
    std::vector<char> seen(static_cast<size_t>(c->mrec), 0);
    for (int i = 0; i < c->nrec; ++i) {
      int s = c->sort[i];
      if (!c->occupied(s) || seen[s])
        return 0;
      seen[s] = 1;
    }
    const size_t lrec = static_cast<size_t>(c->lrec);
    const size_t bytes = std::max<size_t>(1, static_cast<size_t>(c->nrec) * lrec);
    std::unique_ptr<unsigned char, dbm_free_bytes> moved(
        static_cast<unsigned char*>(std::malloc(bytes)));
    if (!moved)
      return 0;
    try {
      for (int i = 0; i < c->nrec; ++i)
        std::memcpy(moved.get() + static_cast<size_t>(i) * lrec, c->record(c->sort[i]), lrec);
      std::vector<unsigned char> flags(static_cast<size_t>(c->nrec), 1);
      c->used.swap(flags);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    c->block = std::move(moved);
    c->blocked = c->nrec;
    c->mrec = c->nrec;
    c->low = 0;
    for (int i = 0; i < c->nrec; ++i)
      c->sort[i] = i;
    return ic;
  }

  std::vector<int32_t> index;
  try {
    index.reserve(static_cast<size_t>(c->nrec));
    for (int i = 0; i < c->mrec; ++i)
      if (c->used[static_cast<size_t>(i)])
        index.push_back(i);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  c->sort.swap(index);
  c->nsrt = c->nrec;
  if (static_cast<int>(c->sort.size()) != c->nrec) {
    dbm_message("error while sorting: n!=nrec");
    return 0;
  }
  if (c->nrec <= 1 || std::strncmp(text, "pack", 4) == 0)
    return ic;

  parse_keys(text, c->lrec);
  // Keys of integers order the records strictly, so that every stable sort gives the order of
  // the C library's merge sort; float keys (unordered NaN) keep that sort itself.
  bool integers = true;
  for (int i = 0; i < g_nkeys; ++i)
    integers = integers && g_keys[i].kind != key_r4 && g_keys[i].kind != key_r8;
  if (integers) {
    std::stable_sort(c->sort.begin(), c->sort.end(), [c](int32_t a, int32_t b) {
      return compare_records(c->record(a), c->record(b)) < 0;
    });
  } else {
    std::qsort(c->sort.data(), c->sort.size(), sizeof(int32_t), dbm_compare);
  }
  return ic;
}

int dbm_compare(const void* a, const void* b)
{
  const dbm_chap* c = defined(g_sort_chapter);
  if (!c)
    return 0;
  int sa = *static_cast<const int32_t*>(a);
  int sb = *static_cast<const int32_t*>(b);
  if (!c->occupied(sa) || !c->occupied(sb))
    return 0;
  return compare_records(c->record(sa), c->record(sb));
}

int dbm_dump(std::FILE* file)
{
  if (!file)
    return 0;
  std::fprintf(file, "  chap  mrec  nrec  lrec  iver  ndif  nsrt  name\n");
  for (size_t i = 0; i < g_table.size(); ++i) {
    const dbm_chap& c = g_table[i];
    if (c.mrec > 0)
      std::fprintf(file, " %5i %5i %5i %5i %5i %5i %5i  %s\n", static_cast<int>(i + 1), c.mrec,
                   c.nrec, c.lrec, c.iver, c.ndif, c.nsrt, c.name);
  }
  for (size_t i = 0; i < g_table.size(); ++i) {
    const dbm_chap& c = g_table[i];
    if (c.mrec <= 0)
      continue;
    std::fprintf(file, "\n\n  chap  irec  ptr[irec]\n");
    for (int s = 0; s < c.mrec; ++s)
      if (c.occupied(s))
        // The record's address as a signed 32-bit number, as the dump has always shown it.
        std::fprintf(file, " %5i %5i %10i\n", static_cast<int>(i + 1), s + 1,
                     static_cast<int>(reinterpret_cast<intptr_t>(c.record(s))));
  }
  return 0;
}

int dbm_message(const char* text)
{
  return drovik_host_message_box(text, nullptr, DROVIK_MB_OK | DROVIK_MB_ICONWARNING |
                                                    DROVIK_MB_SYSTEMMODAL);
}

int dbm_table_length()
{
  return static_cast<int>(g_table.size());
}

const dbm_chap* dbm_chapter(int ic)
{
  return chap(ic);
}
