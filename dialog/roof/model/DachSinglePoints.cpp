// The roof document's single-point section "eipu": ridge point, collar-beam connections, foot
// points and intermediate supports with their members, fastener groups and anchorages, read with
// the version gates of older documents.
#include "DachDocumentSections.h"

// Translates the document's design code into the pair (n, annex) with which members, fastener
// groups and anchorages are set up. Both outputs are cleared first, so an unlisted code gives (0,
// 0). Codes 3 and 32 share n = 2 and differ by the annex alone: 3 becomes (2, 0), 32 becomes (2,
// 1).
void DachObjectCode(int nDesignCode, int& n, int& annex)
{
  n = annex = 0;
  switch (nDesignCode) {
  case 4: n = 1; break;
  case 3: n = 2; break;
  case 32: n = 2, annex = 1; break;
  case 14: n = 3; break;  // the members name code 3 "SIA 265:2003"
  default: break;
  }
}

// Expects the pair made by DachObjectCode, not the document's design code: n = 3 is "SIA 265:2003"
// here, while design code 3 arrives as n = 2 and gives "EC5". annex counts for n = 2 only, and an
// n outside 1 to 3 gives an empty string.
LPCTSTR DachStrengthStandard(int n, int annex)
{
  switch (n) {
  case 1: return "DIN 1052 Neu";
  case 2: return annex == 1 ? "EC5 NA (DE)" : "EC5";
  case 3: return "SIA 265:2003";
  default: return "";
  }
}

namespace
{
LPCTSTR StrengthName(int n, int annex)
{
  return DachStrengthStandard(n, annex);
}

void ReadD(TRELM_HANDLE h, LPCTSTR key, CDouble& v)
{
  v.ReadFromStore(h, key);
}

// Call this once the member's stored values are in place, and LoadStrengthValues after it. The
// readers pass material set 0 for rafters and 1 for purlins, so the steel section is loaded for
// purlins only.
void PrepareMember(CBauteil& b, int nMaterialSet, int n, int annex)
{
  b.FillCategoryLists(nMaterialSet, n, annex);
  b.FillSubcategoryList();
  if (nMaterialSet == 1)
    b.LoadSteelSection();
}

// Brings an anchorage into the state its ReadFromDocument(v) starts from. That call is given only
// the version and no element, so the attachment to eipu has to be made here first. The position
// numbers in use are 3 and 4 for the intermediate supports, 5 and 6 for the foot points, 7 and 8
// for the ridge; the lower one is the left side.
void PrepareAnchorage(CVerankerung& v, TRELM_HANDLE eipu, bool bCheck, int n, int annex, int nPosition,
                      const CBauteil& rafter, const CBauteil& purlin)
{
  v.Init(bCheck, false, n, annex, nPosition, 0.0, "Nutzungsklasse 1", 0);
  v.AttachDocument(eipu, eipu, eipu, 0);
  v.SetGeometry(rafter, purlin);
}

// Attaches again before writing, because the element written to may be another one than the
// anchorage was read from, for instance when "eipu" has just been added.
void WriteAnchorage(CVerankerung& v, TRELM_HANDLE eipu)
{
  v.AttachDocument(eipu, eipu, eipu, 0);
  v.WriteToDocument();
}

// Members, lists and anchorages of the foot and intermediate points, which have the same layout.
void PrepareSupportPoint(CBauteil (&b)[4], CVerankerung (&anchor)[2], TRELM_HANDLE eipu, bool bCheck, int n,
                         int annex, int nLeftPosition)
{
  // The members' stored sizes and materials must have been read before this point, since the
  // lists, the strength values and the anchorage geometry below are all set up from these members.
  PrepareMember(b[DACH_SPARREN_L], 0, n, annex);
  PrepareMember(b[DACH_SPARREN_R], 0, n, annex);
  PrepareMember(b[DACH_PFETTE_L], 1, n, annex);
  PrepareMember(b[DACH_PFETTE_R], 1, n, annex);
  for (CBauteil& m : b)
    m.LoadStrengthValues(StrengthName(n, annex));
  // Each anchorage joins the rafter and the purlin of its own side. With nLeftPosition = 5 the
  // left one gets position 5 and the right one 6.
  PrepareAnchorage(anchor[0], eipu, bCheck, n, annex, nLeftPosition, b[DACH_SPARREN_L], b[DACH_PFETTE_L]);
  PrepareAnchorage(anchor[1], eipu, bCheck, n, annex, nLeftPosition + 1, b[DACH_SPARREN_R], b[DACH_PFETTE_R]);
}

// Reads the ridge from one of three layouts: members as child elements, flat "first_..." keys from
// version 2013.11 on, or neither in older documents. The order inside is fixed: member sizes
// first, then lists and strength values, then the anchorages and the fastener group, which take
// their geometry from those members.
void ReadRidgePoint(DACH_EipuFirstType& f, TRELM_HANDLE eipu, double v, int n, int annex, bool bCheck)
{
  f.first_chk = TRELM_GetInt(eipu, "first_chk");
  f.first_verb = DachGetString(eipu, "first_verb");
  f.first_verb_idx = TRELM_GetInt(eipu, "first_verb_idx");
  CBauteil& strap = f.bauteil[DACH_FIRST_LASCHE];
  CBauteil& purlin = f.bauteil[DACH_FIRST_PFETTE];
  // The presence of the purlin element decides before the version does, so a document that holds
  // member elements never falls back to the flat keys.
  if (TRELM_FindFirstChild(eipu, "first_Pfette")) {
    purlin.ReadFromDocument(eipu, "first_Pfette", TRUE);
    strap.ReadFromDocument(eipu, "first_Lasche", TRUE);
  } else if (v >= 2013.11) {
    ReadD(eipu, "first_la_b", strap.b);
    ReadD(eipu, "first_la_h", strap.h);
    if (v > 2015.05) {
      strap.Exist = TRELM_GetInt(eipu, "first_mitLasche");
      ReadD(eipu, "first_pf_b", purlin.b);
      ReadD(eipu, "first_pf_h", purlin.h);
      purlin.Mat = DachGetString(eipu, "first_pf_Mat");
    } else {
      // These versions store the strap's size but neither its switch nor the purlin, so fixed
      // values stand in. Version 2014.01, for example, reads first_la_b and first_la_h and then
      // gets no strap and a 20 x 24 purlin of "NH C 24".
      strap.Exist = 0;
      purlin.b.SetValue(20.0);
      purlin.h.SetValue(24.0);
      purlin.Mat = "NH C 24";
    }
  } else {
    // Nothing else is set for documents before 2013.11: the purlin keeps the size and material it
    // had on entry.
    strap.Exist = 0;
  }
  CBauteil& left = f.bauteil[DACH_FIRST_SPARREN_L];
  CBauteil& right = f.bauteil[DACH_FIRST_SPARREN_R];
  PrepareMember(left, 0, n, annex);
  PrepareMember(right, 0, n, annex);
  PrepareMember(purlin, 1, n, annex);
  for (CBauteil* m : {&left, &right, &purlin})
    m->LoadStrengthValues(StrengthName(n, annex));
  // Runs for every version, so the anchorages are initialised even where the document holds no
  // values for them.
  PrepareAnchorage(f.verankerung[0], eipu, bCheck, n, annex, 7, left, purlin);
  PrepareAnchorage(f.verankerung[1], eipu, bCheck, n, annex, 8, right, purlin);

  if (v >= 2013.11) {
    f.first_min_ld = TRELM_GetDouble(eipu, "first_min_ld");
    f.first_min_rd = TRELM_GetDouble(eipu, "first_min_rd");
    // The group gets the strap's size before it is read, which is why the strap has to be read
    // further up.
    f.verb.SetMemberSize(true, strap.b.GetValue(), strap.h.GetValue());
    f.verb.ReadFromDocument(eipu, 81, bCheck, true);
    f.first_edit = TRELM_GetInt(eipu, "first_edit");
    if (v > 2015.05) {
      ReadD(eipu, "first_tvl", f.first_tvl);
      ReadD(eipu, "first_tvr", f.first_tvr);
      f.first_VerExist_l = TRELM_GetInt(eipu, "first_VerExist_l");
      f.first_VerExist_r = TRELM_GetInt(eipu, "first_VerExist_r");
      f.verankerung[0].ReadFromDocument(v);
      f.verankerung[1].ReadFromDocument(v);
      // Leaving here keeps the values just read; the lines after the version block would overwrite
      // them with the defaults.
      return;
    }
  }
  // Reached only by versions up to 2015.05, which have no keys for these four fields.
  f.first_tvl.SetValue(2.0);
  f.first_tvr.SetValue(2.0);
  f.first_VerExist_l = f.first_VerExist_r = 0;
}

// Builds the key of one collar beam's value: Key(1, "chk") gives "k1_chk". The result is a
// temporary at the call sites, so a pointer taken from it is valid only until the end of the
// calling statement.
CString Key(int nBeam, LPCTSTR pszRest)
{
  CString key;
  key.Format("k%d_%s", nBeam, pszRest);
  return key;
}

// Reads the connections of collar beam nBeam, which counts from 1 while the kehlbalken array
// counts from 0. The strap sizes have to be read before the fastener groups, because SetMemberSize
// hands them to the groups ahead of ReadFromDocument.
void ReadCollarBeamConnections(DACH_EipuKehlbalkenType& k, TRELM_HANDLE eipu, double v, bool bCheck, int nBeam,
                               int nParts)
{
  k.chk = TRELM_GetInt(eipu, Key(nBeam, "chk"));
  k.as_verb = DachGetString(eipu, Key(nBeam, "as_verb"));
  k.as_verb_idx = TRELM_GetInt(eipu, Key(nBeam, "as_verb_idx"));
  k.ak_verb = DachGetString(eipu, Key(nBeam, "ak_verb"));
  k.ak_verb_idx = TRELM_GetInt(eipu, Key(nBeam, "ak_verb_idx"));
  // Older documents hold just the check flag and the two designations with their indexes. The
  // remaining fields and the groups keep what they had on entry.
  if (v < 2013.11)
    return;
  CString edit;
  edit.Format("edit%dl", nBeam);
  k.edit_l = TRELM_GetInt(eipu, edit);
  edit.Format("edit%dr", nBeam);
  k.edit_r = TRELM_GetInt(eipu, edit);
  ReadD(eipu, Key(nBeam, "la_l_b"), k.la_l_b);
  ReadD(eipu, Key(nBeam, "la_l_h"), k.la_l_h);
  ReadD(eipu, Key(nBeam, "la_r_b"), k.la_r_b);
  ReadD(eipu, Key(nBeam, "la_r_h"), k.la_r_h);
  k.min_ld = TRELM_GetDouble(eipu, Key(nBeam, "min_ld"));
  k.min_rd = TRELM_GetDouble(eipu, Key(nBeam, "min_rd"));
  k.min_kld = TRELM_GetDouble(eipu, Key(nBeam, "min_kld"));
  k.min_krd = TRELM_GetDouble(eipu, Key(nBeam, "min_krd"));
  // verb: [0] rafter side left, [1] rafter side right, [2] collar-beam side left, [3] right
  k.verb[2].SetMemberSize(true, k.la_l_b.GetValue(), k.la_l_h.GetValue());
  k.verb[3].SetMemberSize(true, k.la_r_b.GetValue(), k.la_r_h.GetValue());
  // With two parts the rafter-side groups are not given the strap size and keep the one they
  // already have; the collar-beam side gets it in either case.
  if (nParts != 2) {
    k.verb[0].SetMemberSize(true, k.la_l_b.GetValue(), k.la_l_h.GetValue());
    k.verb[1].SetMemberSize(true, k.la_r_b.GetValue(), k.la_r_h.GetValue());
  }
  // Beam 1 uses the group numbers 181 to 184 and beam 2 uses 281 to 284. The numbers run left
  // rafter, left beam, right rafter, right beam, so the array index goes 0, 2, 1, 3.
  // WriteSinglePoints uses the same pairing; changing one side alone would swap groups when a
  // document is read back.
  const int base = nBeam * 100 + 80;
  k.verb[0].ReadFromDocument(eipu, base + 1, bCheck, true);
  k.verb[2].ReadFromDocument(eipu, base + 2, bCheck, true);
  k.verb[1].ReadFromDocument(eipu, base + 3, bCheck, true);
  k.verb[3].ReadFromDocument(eipu, base + 4, bCheck, true);
}

// Reads the foot points in the order members, fastener groups, preparation, anchorages. Index 0 in
// the keys is the left side and 1 the right. Documents before 2013.11 without member elements
// leave the purlins, lengths and groups as they were on entry, while the flags and designations
// are read for every version.
void ReadFootPoints(DACH_EipuFussType& f, TRELM_HANDLE eipu, double v, int n, int annex, bool bCheck)
{
  f.fuss_chk = TRELM_GetInt(eipu, "fuss_chk");
  f.FusspktVerArt = DachGetString(eipu, "FusspktVerArt");
  f.FusspktVerReihe = DachGetString(eipu, "FusspktVerReihe");
  if (TRELM_FindFirstChild(eipu, "fuss_PfetteL")) {
    f.bauteil[DACH_SPARREN_L].ReadFromDocument(eipu, "fuss_SparrenL", TRUE);
    f.bauteil[DACH_SPARREN_R].ReadFromDocument(eipu, "fuss_SparrenR", TRUE);
    f.bauteil[DACH_PFETTE_L].ReadFromDocument(eipu, "fuss_PfetteL", TRUE);
    f.bauteil[DACH_PFETTE_R].ReadFromDocument(eipu, "fuss_PfetteR", TRUE);
  } else if (v >= 2013.11) {
    ReadD(eipu, "fuss_pf_b0", f.bauteil[DACH_PFETTE_L].b);
    ReadD(eipu, "fuss_pf_b1", f.bauteil[DACH_PFETTE_R].b);
    ReadD(eipu, "fuss_pf_h0", f.bauteil[DACH_PFETTE_L].h);
    ReadD(eipu, "fuss_pf_h1", f.bauteil[DACH_PFETTE_R].h);
    f.bauteil[DACH_PFETTE_L].Mat = DachGetString(eipu, "fuss_pf_Mat0");
    f.bauteil[DACH_PFETTE_R].Mat = DachGetString(eipu, "fuss_pf_Mat1");
  }
  if (v >= 2013.11) {
    // Only the first entry spells out the pair type; the list's element type is deduced from it
    // and the bare braces convert to it. The entries hold addresses, so each value is read
    // straight into its field.
    for (auto [key, value] : {std::pair<LPCTSTR, CDouble*>{"fuss_l0", &f.fuss_l0}, {"fuss_l1", &f.fuss_l1},
                              {"fuss_tv0", &f.fuss_tv0}, {"fuss_tv1", &f.fuss_tv1}, {"fuss_ho0", &f.fuss_ho0},
                              {"fuss_ho1", &f.fuss_ho1}, {"fuss_a10", &f.fuss_a10}, {"fuss_a11", &f.fuss_a11},
                              {"fuss_a20", &f.fuss_a20}, {"fuss_a21", &f.fuss_a21}})
      ReadD(eipu, key, *value);
    f.fuss_min_d0 = TRELM_GetDouble(eipu, "fuss_min_d0");
    f.fuss_min_d1 = TRELM_GetDouble(eipu, "fuss_min_d1");
    f.verb[0].ReadFromDocument(eipu, 186, bCheck, true);
    f.verb[1].ReadFromDocument(eipu, 187, bCheck, true);
    // Stored as an integer; any non-zero value counts as true.
    f.fuss_versatz0 = TRELM_GetInt(eipu, "fuss_versatz0") != 0;
    f.fuss_versatz1 = TRELM_GetInt(eipu, "fuss_versatz1") != 0;
    f.fuss_edit0 = TRELM_GetInt(eipu, "fuss_edit0");
    f.fuss_edit1 = TRELM_GetInt(eipu, "fuss_edit1");
  }
  // Has to follow the purlin and rafter reading above, whose results go into the anchorage
  // geometry, and precede the anchorage reading below, which needs the attached element.
  PrepareSupportPoint(f.bauteil, f.verankerung, eipu, bCheck, n, annex, 5);
  if (v >= 2013.11) {
    f.verankerung[0].ReadFromDocument(v);
    f.verankerung[1].ReadFromDocument(v);
  }
  f.FusspktTyp = TRELM_GetInt(eipu, "FusspktTyp");
  f.FusspktVerExist = TRELM_GetInt(eipu, "FusspktVerExist");
  f.FusspktVerHori = TRELM_GetInt(eipu, "FusspktVerHori");
}

// Reads the intermediate supports, again preferring member elements over flat keys. Unlike at the
// foot, the purlins of the oldest documents are given fixed values, so every path without member
// elements ends with a size, a material and a category for both purlins.
void ReadIntermediateSupportPoints(DACH_EipuZwischenType& z, TRELM_HANDLE eipu, double v, int n, int annex,
                                   bool bCheck)
{
  z.zwischen_chk = TRELM_GetInt(eipu, "zwischen_chk");
  z.ZwischenpktVerArt = DachGetString(eipu, "ZwischenpktVerArt");
  z.ZwischenpktVerReihe = DachGetString(eipu, "ZwischenpktVerReihe");
  CBauteil& left = z.bauteil[DACH_PFETTE_L];
  CBauteil& right = z.bauteil[DACH_PFETTE_R];
  if (TRELM_FindFirstChild(eipu, "zwischen_PfetteL")) {
    z.bauteil[DACH_SPARREN_L].ReadFromDocument(eipu, "zwischen_SparrenL", TRUE);
    z.bauteil[DACH_SPARREN_R].ReadFromDocument(eipu, "zwischen_SparrenR", TRUE);
    left.ReadFromDocument(eipu, "zwischen_PfetteL", TRUE);
    right.ReadFromDocument(eipu, "zwischen_PfetteR", TRUE);
  } else {
    if (v >= 2013.11) {
      ReadD(eipu, "zwischen_pf_b_l", left.b);
      ReadD(eipu, "zwischen_pf_h_l", left.h);
      ReadD(eipu, "zwischen_pf_b_r", right.b);
      ReadD(eipu, "zwischen_pf_h_r", right.h);
      if (v >= 2015.05) {
        left.Mat = DachGetString(eipu, "ZwischenpktPfMat_l");
        right.Mat = DachGetString(eipu, "ZwischenpktPfMat_r");
      } else {
        // Versions from 2013.11 to before 2015.05 store the purlin sizes but no material.
        left.Mat = right.Mat = "NH C 24";
      }
    } else {
      // Before 2013.11 there are no purlin keys at all, so both sides become 14 x 14 of "NH C 24".
      for (CBauteil* p : {&left, &right}) {
        p->b.SetValue(14.0);
        p->h.SetValue(14.0);
        p->Mat = "NH C 24";
      }
    }
    // The flat layout carries no category, so both indexes go back to the first entry instead of
    // keeping those of a document loaded earlier. This must happen before PrepareSupportPoint
    // fills the category lists.
    left.Kat = left.UKat = right.Kat = right.UKat = 0;
  }
  PrepareSupportPoint(z.bauteil, z.verankerung, eipu, bCheck, n, annex, 3);
  if (v >= 2013.11) {
    z.verankerung[0].ReadFromDocument(v);
    z.verankerung[1].ReadFromDocument(v);
    ReadD(eipu, "zwischen_tv_l", z.zwischen_tv_l);
    ReadD(eipu, "zwischen_tv_r", z.zwischen_tv_r);
    z.zwischen_min_d0 = TRELM_GetDouble(eipu, "zwischen_min_d0");
    z.zwischen_min_d1 = TRELM_GetDouble(eipu, "zwischen_min_d1");
    z.zwischen_edit_l = TRELM_GetInt(eipu, "zwischen_edit_l");
    z.zwischen_edit_r = TRELM_GetInt(eipu, "zwischen_edit_r");
  } else {
    // Only the two tv values get a default here; the min_d and edit fields are left as they were.
    z.zwischen_tv_l.SetValue(2.0);
    z.zwischen_tv_r.SetValue(2.0);
  }
  z.ZwischenpktVerExist = TRELM_GetInt(eipu, "ZwischenpktVerExist");
  z.ZwischenpktVerHori = TRELM_GetInt(eipu, "ZwischenpktVerHori");
}
}  // namespace

// Splits a fastener designation into kind, type and size. "Na 4x40" gives "Nagel", "Na" and
// "4x40"; "SD12", having no blank, gives "Duebel", an empty type and "SD12". The outputs are
// cleared before the input is read, so none of them may be the string passed as strDesignation.
void DachSplitDesignation(const CString& strDesignation, CString& str1, CString& str2, CString& str3)
{
  str1.Empty(), str2.Empty(), str3.Empty();
  // Designations of three characters or fewer leave all three parts empty. This also keeps the
  // access to the first character within the string.
  if (strDesignation.GetLength() <= 3)
    return;
  str1 = strDesignation[0] == 'N' ? "Nagel" : "Duebel";
  // Only the first blank separates, so later ones stay in the third part: "Na 4 x 40" gives "4 x
  // 40".
  const int nBlank = strDesignation.Find(' ');
  if (nBlank < 0) {
    str3 = strDesignation;
  } else {
    str2 = strDesignation.Left(nBlank);
    str3 = strDesignation.Mid(nBlank + 1);
  }
}

// Entry point for reading the section. nK1nt and nK2nt are passed on as the number of parts of
// collar beams 1 and 2, which decides whether their rafter-side groups are given the strap size.
void ReadSinglePoints(DACH_EipuType& e, TRELM_HANDLE hInput, double v, int nDesignCode, int nK1nt, int nK2nt)
{
  const TRELM_HANDLE eipu = TRELM_FindFirstChild(hInput, "eipu");
  // Without the section e keeps its previous contents; nothing is reset.
  if (!eipu)
    return;
  int n = 0, annex = 0;
  DachObjectCode(nDesignCode, n, annex);
  // The code is set on all groups and anchorages before the readers below load any of them.
  e.ForEachVerbind([&](CVerbind& g) { g.SetDesignCode(n, annex); });
  e.ForEachVerankerung([&](CVerankerung& a) { a.SetDesignCode(n, annex); });
  // Read ahead of the points because each reader passes it on as bCheck.
  e.Nachweis = TRELM_GetInt(eipu, "Nachweis");
  const bool bCheck = e.Nachweis != 0;
  ReadRidgePoint(e.first, eipu, v, n, annex, bCheck);
  ReadCollarBeamConnections(e.kehlbalken[0], eipu, v, bCheck, 1, nK1nt);
  ReadCollarBeamConnections(e.kehlbalken[1], eipu, v, bCheck, 2, nK2nt);
  ReadFootPoints(e.fuss, eipu, v, n, annex, bCheck);
  ReadIntermediateSupportPoints(e.zwischen, eipu, v, n, annex, bCheck);
  e.SaveAs = TRELM_GetInt(eipu, "SaveAs");
}

// Writes the newest layout whatever version was read: purlins go out as child elements, so reading
// the result takes the element branch and not the flat keys. Keys and group numbers must stay the
// same as in the readers above.
void WriteSinglePoints(DACH_EipuType& e, TRELM_HANDLE hInput)
{
  const TRELM_HANDLE eipu = DachFindOrAddChild(hInput, "eipu");
  if (!eipu)
    return;
  DACH_EipuFirstType& f = e.first;
  f.bauteil[DACH_FIRST_PFETTE].WriteToDocument(eipu, "first_Pfette");
  f.bauteil[DACH_FIRST_LASCHE].WriteToDocument(eipu, "first_Lasche");
  WriteAnchorage(f.verankerung[0], eipu);
  WriteAnchorage(f.verankerung[1], eipu);
  TRELM_SetInt(eipu, "first_chk", f.first_chk);
  TRELM_SetString(eipu, "first_verb", f.first_verb);
  TRELM_SetInt(eipu, "first_verb_idx", f.first_verb_idx);
  TRELM_SetDouble(eipu, "first_min_ld", f.first_min_ld);
  TRELM_SetDouble(eipu, "first_min_rd", f.first_min_rd);
  f.verb.WriteToDocument(eipu, 81);
  TRELM_SetInt(eipu, "first_edit", f.first_edit);
  f.first_tvl.WriteToStore(eipu, "first_tvl");
  f.first_tvr.WriteToStore(eipu, "first_tvr");
  TRELM_SetInt(eipu, "first_VerExist_l", f.first_VerExist_l);
  TRELM_SetInt(eipu, "first_VerExist_r", f.first_VerExist_r);

  for (int c = 0; c < 2; ++c) {
    DACH_EipuKehlbalkenType& k = e.kehlbalken[c];
    const int nBeam = c + 1;
    CString edit;
    TRELM_SetInt(eipu, Key(nBeam, "chk"), k.chk);
    TRELM_SetString(eipu, Key(nBeam, "as_verb"), k.as_verb);
    TRELM_SetString(eipu, Key(nBeam, "ak_verb"), k.ak_verb);
    edit.Format("edit%dl", nBeam);
    TRELM_SetInt(eipu, edit, k.edit_l);
    edit.Format("edit%dr", nBeam);
    TRELM_SetInt(eipu, edit, k.edit_r);
    TRELM_SetInt(eipu, Key(nBeam, "as_verb_idx"), k.as_verb_idx);
    TRELM_SetInt(eipu, Key(nBeam, "ak_verb_idx"), k.ak_verb_idx);
    k.la_l_b.WriteToStore(eipu, Key(nBeam, "la_l_b"));
    k.la_l_h.WriteToStore(eipu, Key(nBeam, "la_l_h"));
    k.la_r_b.WriteToStore(eipu, Key(nBeam, "la_r_b"));
    k.la_r_h.WriteToStore(eipu, Key(nBeam, "la_r_h"));
    TRELM_SetDouble(eipu, Key(nBeam, "min_ld"), k.min_ld);
    TRELM_SetDouble(eipu, Key(nBeam, "min_rd"), k.min_rd);
    TRELM_SetDouble(eipu, Key(nBeam, "min_kld"), k.min_kld);
    TRELM_SetDouble(eipu, Key(nBeam, "min_krd"), k.min_krd);
    const int base = nBeam * 100 + 80;
    // Same pairing of number and index as in ReadCollarBeamConnections: for beam 2, verb[2] goes
    // to 282 and verb[1] to 283.
    k.verb[0].WriteToDocument(eipu, base + 1);
    k.verb[2].WriteToDocument(eipu, base + 2);
    k.verb[1].WriteToDocument(eipu, base + 3);
    k.verb[3].WriteToDocument(eipu, base + 4);
  }

  // foot points; the foot rafters are not stored
  DACH_EipuFussType& u = e.fuss;
  u.bauteil[DACH_PFETTE_L].WriteToDocument(eipu, "fuss_PfetteL");
  u.bauteil[DACH_PFETTE_R].WriteToDocument(eipu, "fuss_PfetteR");
  WriteAnchorage(u.verankerung[0], eipu);
  WriteAnchorage(u.verankerung[1], eipu);
  TRELM_SetInt(eipu, "fuss_chk", u.fuss_chk);
  TRELM_SetInt(eipu, "FusspktTyp", u.FusspktTyp);
  TRELM_SetInt(eipu, "FusspktVerExist", u.FusspktVerExist);
  TRELM_SetInt(eipu, "FusspktVerHori", u.FusspktVerHori);
  TRELM_SetString(eipu, "FusspktVerArt", u.FusspktVerArt);
  TRELM_SetString(eipu, "FusspktVerReihe", u.FusspktVerReihe);
  // Has to list the same ten keys as the loop in ReadFootPoints; a key missing here would not be
  // updated in the document.
  for (auto [key, value] : {std::pair<LPCTSTR, CDouble*>{"fuss_l0", &u.fuss_l0}, {"fuss_l1", &u.fuss_l1},
                            {"fuss_tv0", &u.fuss_tv0}, {"fuss_tv1", &u.fuss_tv1}, {"fuss_ho0", &u.fuss_ho0},
                            {"fuss_ho1", &u.fuss_ho1}, {"fuss_a10", &u.fuss_a10}, {"fuss_a11", &u.fuss_a11},
                            {"fuss_a20", &u.fuss_a20}, {"fuss_a21", &u.fuss_a21}})
    value->WriteToStore(eipu, key);
  TRELM_SetDouble(eipu, "fuss_min_d0", u.fuss_min_d0);
  TRELM_SetDouble(eipu, "fuss_min_d1", u.fuss_min_d1);
  u.verb[0].WriteToDocument(eipu, 186);
  u.verb[1].WriteToDocument(eipu, 187);
  TRELM_SetInt(eipu, "fuss_versatz0", u.fuss_versatz0 ? 1 : 0);
  TRELM_SetInt(eipu, "fuss_versatz1", u.fuss_versatz1 ? 1 : 0);
  TRELM_SetInt(eipu, "fuss_edit0", u.fuss_edit0);
  TRELM_SetInt(eipu, "fuss_edit1", u.fuss_edit1);

  DACH_EipuZwischenType& z = e.zwischen;
  z.bauteil[DACH_SPARREN_L].WriteToDocument(eipu, "zwischen_SparrenL");
  z.bauteil[DACH_SPARREN_R].WriteToDocument(eipu, "zwischen_SparrenR");
  z.bauteil[DACH_PFETTE_L].WriteToDocument(eipu, "zwischen_PfetteL");
  z.bauteil[DACH_PFETTE_R].WriteToDocument(eipu, "zwischen_PfetteR");
  WriteAnchorage(z.verankerung[0], eipu);
  WriteAnchorage(z.verankerung[1], eipu);
  TRELM_SetInt(eipu, "zwischen_chk", z.zwischen_chk);
  TRELM_SetInt(eipu, "ZwischenpktVerExist", z.ZwischenpktVerExist);
  TRELM_SetInt(eipu, "ZwischenpktVerHori", z.ZwischenpktVerHori);
  TRELM_SetString(eipu, "ZwischenpktVerArt", z.ZwischenpktVerArt);
  TRELM_SetString(eipu, "ZwischenpktVerReihe", z.ZwischenpktVerReihe);
  TRELM_SetInt(eipu, "zwischen_edit_l", z.zwischen_edit_l);
  TRELM_SetInt(eipu, "zwischen_edit_r", z.zwischen_edit_r);
  TRELM_SetDouble(eipu, "zwischen_min_d0", z.zwischen_min_d0);
  TRELM_SetDouble(eipu, "zwischen_min_d1", z.zwischen_min_d1);
  z.zwischen_tv_l.WriteToStore(eipu, "zwischen_tv_l");
  z.zwischen_tv_r.WriteToStore(eipu, "zwischen_tv_r");

  TRELM_SetInt(eipu, "SaveAs", e.SaveAs);
  TRELM_SetInt(eipu, "Nachweis", e.Nachweis);

  // The parts of these five designations are stored in addition to the full text. They are derived
  // again at each write, and ReadSinglePoints takes only the full designation.
  const std::pair<LPCTSTR, const CString*> designations[] = {{"first", &f.first_verb},
                                                             {"k1_as", &e.kehlbalken[0].as_verb},
                                                             {"k1_ak", &e.kehlbalken[0].ak_verb},
                                                             {"k2_as", &e.kehlbalken[1].as_verb},
                                                             {"k2_ak", &e.kehlbalken[1].ak_verb}};
  for (const auto& [prefix, designation] : designations) {
    CString t[3];
    DachSplitDesignation(*designation, t[0], t[1], t[2]);
    // Three keys per designation, counted from 1, such as "k1_as_geschenk1" to "k1_as_geschenk3".
    // Empty parts are written too, so a shortened designation does not leave old parts behind.
    for (int i = 0; i < 3; ++i) {
      CString key;
      key.Format("%s_geschenk%d", prefix, i + 1);
      TRELM_SetString(eipu, key, t[i]);
    }
  }
}

// ---- Extra output points

void ReadDetailForces(DACH_DetailSchnittgroessenType& d, TRELM_HANDLE hInput)
{
  // A null handle leaves d untouched, whereas a missing element below resets it to one empty
  // place.
  if (!hInput)
    return;
  // bauteil and wert are parallel lists: entry i of both describes one place. They are cleared
  // first so that reading twice does not append.
  d.fuerAuflager = false;
  d.bauteil.clear();
  d.wert.clear();
  const TRELM_HANDLE h = TRELM_FindFirstChild(hInput, "Detailschnittgroessen");
  if (!h) {
    d.bauteil.push_back(-1);
    d.wert.push_back(CDouble(0.0));
    return;
  }
  d.fuerAuflager = TRELM_GetInt(h, "fuerAuflager") != 0;
  for (TRELM_HANDLE s = TRELM_GetFirstChild(h); s; s = TRELM_GetNextChild(s)) {
    // Wrapping the name in CString compares the text; two plain character pointers would compare
    // addresses.
    if (CString(TRELM_GetElementName(s)) != "Stelle")
      continue;
    d.bauteil.push_back(TRELM_GetInt(s, "Bauteil"));
    d.wert.push_back(CDouble::CreateFromStore(s, "Wert"));
  }
  // An element without positions reads like a fresh record (one entry of member -1), which the
  // writer stores as the same element again; empty lists would drop the element at the next
  // write and bring the entry back at the read after it.
  if (d.wert.empty()) {
    d.bauteil.push_back(-1);
    d.wert.push_back(CDouble(0.0));
  }
}

// Replaces the stored places as a whole. Empty lists remove the element entirely, while a list
// holding only places of member -1 writes an element with the switch and no position.
void WriteDetailForces(DACH_DetailSchnittgroessenType& d, TRELM_HANDLE hInput)
{
  TRELM_DeleteAllElements(hInput, "Detailschnittgroessen");
  if (d.wert.empty())
    return;
  const TRELM_HANDLE h = DachAddChild(hInput, "Detailschnittgroessen");
  TRELM_SetInt(h, "fuerAuflager", d.fuerAuflager ? 1 : 0);
  for (size_t i = 0; i < d.wert.size(); ++i) {
    // wert sets the number of places, so bauteil must be at least as long; a position without a
    // member entry throws.
    if (i >= d.bauteil.size())
      AfxThrowInvalidArgException();
    // Places without a member are skipped, which closes gaps: members {1, -1, 0} are stored as two
    // positions, for 1 and 0.
    if (d.bauteil[i] == -1)
      continue;
    const TRELM_HANDLE s = DachAddChild(h, "Stelle");
    TRELM_SetInt(s, "Bauteil", d.bauteil[i]);
    d.wert[i].WriteToStore(s, "Wert");
  }
}
