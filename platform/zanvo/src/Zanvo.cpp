// The C entry points of the cross-section library over its section objects and catalogues.
#include <zanvo.h>

#include "ZanvoCatalogue.h"
#include "ZanvoSection.h"

#include <winapi_layer.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

using namespace zanvo;

namespace {

// The handle tables live as long as the process: other libraries' global objects close their
// sections and catalogues while the process ends, in an order this library cannot know.
std::map<int, std::unique_ptr<Section>>& Sections()
{
  // Built on first use, so a call from another library's global constructor finds a working table.
  // The map is allocated and never deleted, so no destructor runs on it at exit and late calls
  // still reach valid memory.
  static auto* sections = new std::map<int, std::unique_ptr<Section>>;
  return *sections;
}

std::map<int, std::unique_ptr<Catalogue>>& Catalogues()
{
  static auto* catalogues = new std::map<int, std::unique_ptr<Catalogue>>;
  return *catalogues;
}

// Both counters only go up, and a closed handle's number is not put back. A stale handle is
// therefore reported as unknown instead of reaching an object created later.
int g_nextSection = 1;
int g_nextCatalogue = 1;

// The table keeps ownership: the pointer is valid only until the handle is deleted, so callers use
// it within one call and don't store it.
Section* FindSection(int h)
{
  auto it = Sections().find(h);
  return it == Sections().end() ? nullptr : it->second.get();
}

Catalogue* FindCatalogue(int h)
{
  auto it = Catalogues().find(h);
  return it == Catalogues().end() ? nullptr : it->second.get();
}

// For paths in the file system only: "lib\eu.qzw" becomes "lib/eu.qzw", and null becomes an empty
// string. Paths inside a catalogue go through Text instead, because there the backslash is the
// separator and must survive.
std::string FilePath(const char* path)
{
  std::string s = path ? path : "";
  for (char& c : s)
    if (c == '\\')
      c = '/';
  return s;
}

std::string Text(const char* s)
{
  return s ? s : "";
}

// The buffer must hold ZANVO_MAX_PATH (260) bytes, since its size is not passed in. At most 259
// bytes are copied, so a text of 300 bytes would leave its first 259 and the zero at index 259. A
// null buffer is skipped, which lets callers ask for the return code alone.
void CopyOut(const std::string& s, char* buffer)
{
  if (!buffer)
    return;
  const size_t n = s.size() < ZANVO_MAX_PATH ? s.size() : ZANVO_MAX_PATH - 1;
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
}

// Null means either an unknown handle or a section without values. A caller that must tell the two
// apart asks FindSection as well, as ZANVO_PRO_GetnTqs does.
const SectionResults* Results(int h)
{
  Section* s = FindSection(h);
  return s ? s->Values() : nullptr;
}

} // namespace

extern "C" {

int ZANVO_DB_Open(const char* path, int mode)
{
  const std::string file = FilePath(path);
  if (file.empty() || mode < 0 || mode > 3)
    return -1;
  auto cat = std::make_unique<Catalogue>();
  struct stat st;
  // Existence is tested apart from loading, so that in modes 1 and 3 a file that is there but
  // unreadable fails rather than turning into an empty catalogue.
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (!exists && (mode == 1 || mode == 3))
    cat->SetPath(file);
  else
  {
    std::string reason;
    if (!cat->Load(file, reason))
    {
      // A missing file in mode 0 or 2 also ends here, but returns -1 without a log line.
      if (exists)
        WriteMessageLog("Zanvo", ("The profile catalogue " + file + " cannot be read (" + reason + ").").c_str());
      return -1;
    }
  }
  // The number is taken only after the catalogue is ready, so a failed open leaves the table and
  // the counter unchanged.
  const int h = g_nextCatalogue++;
  Catalogues()[h] = std::move(cat);
  return h;
}

int ZANVO_DB_Close(int db)
{
  // Erasing destroys the catalogue object, and nothing is saved here; changes to be kept need
  // ZANVO_DB_Save first.
  return Catalogues().erase(db) ? 0 : -1;
}

int ZANVO_DB_Save(int db, const char* path)
{
  Catalogue* c = FindCatalogue(db);
  if (!c)
    return -1;
  // A catalogue started empty by mode 1 or 3 got its path in ZANVO_DB_Open, so its first save
  // needs no path argument.
  const std::string target = (path && *path) ? FilePath(path) : c->Path();
  if (target.empty() || !c->Save(target))
  {
    WriteMessageLog("Zanvo", ("The profile catalogue " + target + " cannot be written.").c_str());
    return -1;
  }
  return 0;
}

int ZANVO_DB_GetFilePath(int db, char* buffer)
{
  Catalogue* c = FindCatalogue(db);
  if (!c)
  {
    CopyOut("", buffer);
    return -1;
  }
  CopyOut(c->Path(), buffer);
  return 0;
}

// The next call passes no folder, so the position in the listing belongs to the catalogue. Finish
// one listing before starting another on the same handle.
int ZANVO_DB_GetFirstFolderMember(int db, const char* folder, char* name)
{
  Catalogue* c = FindCatalogue(db);
  std::string n;
  const int r = c ? c->First(Text(folder), n) : -1;
  // On failure the name is emptied, so a loop that ignores the code doesn't read the previous
  // member again.
  CopyOut(r < 0 ? std::string() : n, name);
  return r;
}

int ZANVO_DB_GetNextFolderMember(int db, char* name)
{
  Catalogue* c = FindCatalogue(db);
  std::string n;
  const int r = c ? c->Next(n) : -1;
  CopyOut(r < 0 ? std::string() : n, name);
  return r;
}

int ZANVO_DB_FindFirstMember(int db, const char* name, char* path)
{
  Catalogue* c = FindCatalogue(db);
  // The empty string stands for no match and for an unknown handle alike; both give 0 here, not
  // -1.
  const std::string p = c ? c->FindFirst(Text(name)) : std::string();
  CopyOut(p, path);
  return p.empty() ? 0 : 1;
}

int ZANVO_DB_GetProject(int db, const char* path, int section)
{
  Catalogue* c = FindCatalogue(db);
  Section* s = FindSection(section);
  // Both handles are checked before the search, and on any failure the section keeps what it held.
  CatalogueNode* p = c && s ? c->FindProject(Text(path)) : nullptr;
  if (!p)
    return -1;
  s->SetData(p->data);
  return 0;
}

int ZANVO_DB_AddProject(int db, const char* path, int section)
{
  Catalogue* c = FindCatalogue(db);
  Section* s = FindSection(section);
  return c && s && c->AddProject(Text(path), s->Data()) ? 0 : -1;
}

int ZANVO_DB_SetProject(int db, const char* path, int section)
{
  Catalogue* c = FindCatalogue(db);
  Section* s = FindSection(section);
  return c && s && c->SetProject(Text(path), s->Data()) ? 0 : -1;
}

int ZANVO_DB_DeleteProject(int db, const char* path)
{
  Catalogue* c = FindCatalogue(db);
  return c && c->DeleteProject(Text(path)) ? 0 : -1;
}

int ZANVO_DB_MakeFolder(int db, const char* folder)
{
  Catalogue* c = FindCatalogue(db);
  return c && c->MakeFolder(Text(folder)) ? 0 : -1;
}

int ZANVO_PRO_Create(void)
{
  const int h = g_nextSection++;
  Sections()[h] = std::make_unique<Section>();
  return h;
}

int ZANVO_PRO_Init(int section, int type)
{
  Section* s = FindSection(section);
  if (!s)
    return -1;
  s->Init(type);
  return 0;
}

int ZANVO_PRO_GetType(int section)
{
  Section* s = FindSection(section);
  return s ? s->Data().type : -1;
}

int ZANVO_PRO_Delete(int section)
{
  // Success returns the handle itself, not 0 as ZANVO_DB_Close does.
  return Sections().erase(section) ? section : -1;
}

int ZANVO_PRO_Calculate(int section)
{
  Section* s = FindSection(section);
  if (!s)
    return -1;
  return s->Values() ? 1 : 0;
}

int ZANVO_PRO_Move(int section, double dy, double dz)
{
  Section* s = FindSection(section);
  if (!s)
    return -1;
  s->Move(dy, dz);
  return 0;
}

int ZANVO_PRO_GetDrawingPoints(int section, ZANVOdefDrawPt* buffer, int* count)
{
  const SectionResults* r = Results(section);
  if (!count)
    return -1;
  if (!r || r->points.empty())
  {
    *count = 0;
    return -1;
  }
  const int n = static_cast<int>(r->points.size());
  if (!buffer)
  {
    *count = n;
    return 0;
  }
  // The caller's count is clamped to 0..n: with 12 points, a count of 5 fills 5, 20 fills 12 and
  // -3 fills none. The clamp must come before the copy, where a negative count would turn into a
  // huge size.
  const int k = *count < n ? (*count > 0 ? *count : 0) : n;
  std::memcpy(buffer, r->points.data(), sizeof(ZANVOdefDrawPt) * static_cast<size_t>(k));
  *count = k;
  return 0;
}

int ZANVO_PRO_GetResultGqs(int section, ZANVOdefGqs* gqs)
{
  const SectionResults* r = Results(section);
  if (!gqs)
    return -1;
  *gqs = r ? r->gqs : ZANVOdefGqs{};
  return r ? 0 : -1;
}

int ZANVO_PRO_GetResultSqs(int section, ZANVOdefSqs* sqs)
{
  const SectionResults* r = Results(section);
  if (!sqs)
    return -1;
  if (!r || !r->hasShape)
  {
    *sqs = ZANVOdefSqs{};
    // Zero would read as ZANVO_SHAPE_I, so the zeroed record needs this explicit mark.
    sqs->Ptyp = -1;
    return -1;
  }
  *sqs = r->sqs;
  return 0;
}

int ZANVO_PRO_GetResultPlastic(int section, ZANVOdefPlastic* plastic)
{
  const SectionResults* r = Results(section);
  if (!plastic)
    return -1;
  *plastic = r ? r->plastic : ZANVOdefPlastic{};
  return r ? 0 : -1;
}

int ZANVO_PRO_GetnTqs(int section)
{
  const SectionResults* r = Results(section);
  // A known section without values has 0 parts; only an unknown handle gives -1.
  return r ? r->parts : (FindSection(section) ? 0 : -1);
}

int ZANVO_PRO_GetnTqe(int section, int part)
{
  const SectionResults* r = Results(section);
  // A part out of range has 0 elements, while a section without values gives -1 even when its
  // handle is known, unlike in ZANVO_PRO_GetnTqs.
  if (!r || part < 0 || part >= static_cast<int>(r->tqe.size()))
    return r ? 0 : -1;
  return static_cast<int>(r->tqe[part].size());
}

int ZANVO_PRO_GetResultTqe(int section, int part, int element, ZANVOdefTqe* tqe)
{
  const SectionResults* r = Results(section);
  if (!tqe)
    return -1;
  *tqe = ZANVOdefTqe{};
  // The part is checked before it indexes the element list. The record is already zeroed, so a
  // refused index leaves zeros.
  if (!r || part < 0 || part >= static_cast<int>(r->tqe.size()) || element < 0 ||
      element >= static_cast<int>(r->tqe[part].size()))
    return -1;
  *tqe = r->tqe[part][element];
  return 0;
}

int ZANVO_PRO_GetResultTqs(int section, int part, ZANVOdefTqs* tqs)
{
  const SectionResults* r = Results(section);
  if (!tqs)
    return -1;
  *tqs = ZANVOdefTqs{};
  if (!r || part < 0 || part >= static_cast<int>(r->tqs.size()))
    return -1;
  *tqs = r->tqs[part];
  return 0;
}

int ZANVO_PRO_GetnWLine(int section)
{
  Section* s = FindSection(section);
  return s ? static_cast<int>(s->Lines().size()) : -1;
}

int ZANVO_PRO_GetWLine(int section, int line, ZANVOdefWLine* wline)
{
  Section* s = FindSection(section);
  if (!s || !wline)
    return -1;
  const std::vector<SectionLine> lines = s->Lines();
  if (line < 0 || line >= static_cast<int>(lines.size()))
    return -1;
  *wline = lines[line].line;
  return 0;
}

int ZANVO_PRO_AddWLine(int section, const ZANVOdefWLine* wline)
{
  Section* s = FindSection(section);
  return s && wline ? s->AddLine(*wline) : -1;
}

int ZANVO_PRO_GetWLineGroup(int section, int line, int* group)
{
  Section* s = FindSection(section);
  if (!s || !group)
    return -1;
  const std::vector<SectionLine> lines = s->Lines();
  if (line < 0 || line >= static_cast<int>(lines.size()))
    return -1;
  *group = lines[line].group;
  return 0;
}

int ZANVO_PRO_SetWLineGroup(int section, int firstLine, int lastLine, int group)
{
  Section* s = FindSection(section);
  return s && s->SetGroup(firstLine, lastLine, group) ? 0 : -1;
}

int ZANVO_PRO_GetWLineParam(int section, int line, ZANVOdefWLineParam* param)
{
  Section* s = FindSection(section);
  if (!s || !param)
    return -1;
  const std::vector<SectionLine> lines = s->Lines();
  if (line < 0 || line >= static_cast<int>(lines.size()))
    return -1;
  *param = lines[line].param;
  return 0;
}

int ZANVO_PRO_SetWLineParam(int section, int line, const ZANVOdefWLineParam* param)
{
  Section* s = FindSection(section);
  return s && param && s->SetParam(line, *param) ? 0 : -1;
}

int ZANVO_PRO_GetCalcType(int section, ZANVOdefCalcParams* block1, ZANVOdefCalcParams* block2)
{
  Section* s = FindSection(section);
  if (!s)
    return -1;
  if (block1)
    *block1 = s->Data().block1;
  if (block2)
    *block2 = s->Data().block2;
  // ZANVO_SHAPE_NONE is -1 too, so this result alone doesn't distinguish a wall-line section from
  // an unknown handle; ZANVO_PRO_GetnWLine gives -1 only for the latter.
  return s->Data().shape;
}

int ZANVO_PRO_SetCalcType(int section, int type, const ZANVOdefCalcParams* block1,
                          const ZANVOdefCalcParams* block2)
{
  Section* s = FindSection(section);
  return s && s->SetShape(type, block1, block2) ? 0 : -1;
}

} // extern "C"
