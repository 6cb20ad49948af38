// CLKData's work with the generator: factors, combinations and the protocol files.
#include "CLKData.h"

#include <dorsel.h>
#include <sarnik.h>
#include <trelm.h>
#include <windows.h>
#include <working_files.h>

#include <cstdio>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "LKDlg", pszText); }

// Limits the slots handed out in the modes other than 3, and also the number of factors accepted
// per combination.
constexpr int kMaxSlots = 256;

}  // namespace

// Rebuilds m_Factors from the session: the psi list is emptied and refilled, the gamma fields are
// overwritten. The standard and GInfFactor are set before the queries, so the answers belong to
// the current m_nLKNorm.
void CLKData::FetchFactorsFromGenerator()
{
  m_Factors.kombinationsbeiwerte.RemoveAll();
  SetNorm(m_nLKNorm);
  DORSEL_SetVariable(m_hSession, "GInfFactor", m_dGInfFactor);
  int n = DORSEL_GetNumOfLastGruppen(m_hSession);
  int group = 0;
  CString name;
  for (; group < n; ++group) {
    name = DORSEL_GetLastGruppe(m_hSession, group);
    if (DORSEL_GetLastGruppeType(m_hSession, group) == 1)
      break;
  }
  // Without a variable group there are no combination factors to list.
  if (group < n) {
    // The category calls take no group, so the group found by the loop is selected in the session
    // first.
    DORSEL_SetLastGruppe(m_hSession, name);
    int cats = DORSEL_GetNumOfLastKat(m_hSession);
    for (int k = 0; k < cats; ++k) {
      LK_SicherheitsbeiwerteType::LK_KombinatationsbeiwerteType rec;
      rec.name = DORSEL_GetLastKat(m_hSession, k);
      double psi[3] = {0, 0, 0};
      DORSEL_GetPsi(m_hSession, group, k, psi);
      rec.psi0 = psi[0];
      rec.psi1 = psi[1];
      rec.psi2 = psi[2];
      m_Factors.kombinationsbeiwerte.Add(rec);
    }
  }
  // g[0] goes to the favourable field and g[1] to the unfavourable one; a null unfav drops the
  // second value.
  auto gamma = [this](int kind, int index, double& fav, double* unfav) {
    double g[2] = {0, 0};
    DORSEL_GetGamma(m_hSession, kind, index, g);
    fav = g[0];
    if (unfav)
      *unfav = g[1];
  };
  LK_SicherheitsbeiwerteType& f = m_Factors;
  double unused = 0;
  gamma(0, 0, f.gamma_g_guenstig, &f.gamma_g_unguenstig);
  gamma(1, 0, f.gamma_q_guenstig, &f.gamma_q_unguenstig);
  // Index 6 of kind 0 feeds two pairs, inf/sup here and stb1/dst1 below. Under standard 4 that
  // gives 0.9 and 1.1.
  gamma(0, 6, f.gamma_g_inf, &f.gamma_g_sup);
  gamma(3, 1, f.gamma_a, nullptr);
  gamma(0, 6, f.gamma_g_stb1, &f.gamma_g_dst1);
  gamma(0, 7, f.gamma_g_stb2, &f.gamma_g_dst2);
  gamma(0, 8, f.gamma_g_stb3, &f.gamma_g_dst3);
  gamma(1, 6, unused, &f.gamma_q_dst1);
  gamma(1, 7, unused, &f.gamma_q_dst2);
  gamma(1, 8, unused, &f.gamma_q_dst3);
  gamma(0, 9, unused, &f.gamma_g_1);
  gamma(0, 10, unused, &f.gamma_g_2);
  gamma(0, 11, unused, &f.gamma_g_3);
  gamma(1, 9, unused, &f.gamma_q_1);
  gamma(1, 10, unused, &f.gamma_q_2);
  gamma(1, 11, unused, &f.gamma_q_3);
  // These three are constants, the same for each standard; the generator is not asked for them.
  f.gamma_e0g_1 = 1.2;
  f.gamma_e0g_2 = 1.1;
  f.gamma_e0g_3 = 1.0;
  gamma(1, 12, unused, nullptr);
}

// Fills the session in a fixed order: load cases, actions, variables, enabled checks, then the
// calculation. Each return with false comes before m_arrResults is emptied, so a refused run keeps
// the earlier results, although the group indices and slots of the actions may already have
// changed.
bool CLKData::GenerateCombinations()
{
  if (m_bGenerationOff)
    return false;
  CStringArray groups;
  GetLoadGroupNames(groups);
  DORSEL_ClearLFEW(m_hSession);
  DORSEL_SetNoGammaPsi(m_hSession, m_bNoGammaPsi ? 1 : 0);
  const int G = DORSEL_GetNumOfLastGruppen(m_hSession);
  int sent = 0;
  bool accidental = false;
  CStringArray slotLabels;  // slot k at index k - 1
  auto mapGroup = [this](int indexGruppe) { return GetGeneratorGroupIndex(indexGruppe); };

  // Mode 3 sends the user's own load case numbers. The other modes invent consecutive slot numbers
  // per action, which modes 1 and 2 later replace by readable labels in the rules.
  if (m_nModus == 3) {
    for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i)
      if (m_arrLastfaelle[i].einw != 0) {
        DORSEL_SetLastfall(m_hSession, m_arrLastfaelle[i].lf, m_arrLastfaelle[i].einw);
        ++sent;
      }
    for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
      LK_EinwType& a = m_arrEinw[i];
      if (a.einw <= 0 || a.indexGruppeHHHH < 0)
        continue;
      bool flag = a.indexGruppeHHHH == 0 ? m_bNachweisMitGammaInf : true;
      // An index beyond the generator's groups falls back to group 0, for example 7 with G = 5.
      // With G = 0 nothing is corrected.
      if (G > 0 && a.indexGruppeHHHH > G - 1)
        a.indexGruppeHHHH = 0;
      // The group must be selected before its categories are counted; a category index outside
      // that count becomes 0.
      DORSEL_SetLastGruppe(m_hSession, DORSEL_GetLastGruppe(m_hSession, a.indexGruppeHHHH));
      int cats = DORSEL_GetNumOfLastKat(m_hSession);
      if (cats > 0 && (a.indexKategorie < 0 || a.indexKategorie >= cats))
        a.indexKategorie = 0;
      DORSEL_DefEinw(m_hSession, a.einw, a.indexGruppeHHHH, a.indexKategorie, flag ? 1 : 0);
      a.lastfallMax = 0;
      a.lastfallMin = 0;
      // The definition above used the index as stored; only then is it refreshed from the list
      // index. A result of 3 marks an accidental action, which matters for X below.
      a.indexGruppeHHHH = mapGroup(a.indexGruppe);
      accidental = accidental || a.indexGruppeHHHH == 3;
    }
  } else {
    // Element s - 1 holds the action number of slot s, and slotLabels runs in step with it.
    CArray<int, int> slotActions;
    for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
      LK_EinwType& a = m_arrEinw[i];
      if (a.einw <= 0 || a.indexGruppeHHHH < 0)
        continue;
      int s = static_cast<int>(slotActions.GetSize()) + 1;
      // Group 0 takes one slot, other groups a max and a min slot. A permanent action followed by
      // a variable one gives slot 1, then slots 2 and 3.
      if (a.indexGruppe == 0) {
        if (s > kMaxSlots)
          break;
        slotActions.Add(a.einw);
        slotLabels.Add("(" + a.lastfaelle + ")");
        a.lastfallMax = s;
        a.lastfallMin = 0;
      } else {
        // Checked before anything is added, so a max/min pair is never split at the limit.
        if (s + 1 > kMaxSlots)
          break;
        slotActions.Add(a.einw);
        slotActions.Add(a.einw);
        slotLabels.Add("(max " + a.lastfaelle + ")");
        slotLabels.Add("(min " + a.lastfaelle + ")");
        a.lastfallMax = s;
        a.lastfallMin = s + 1;
      }
      a.indexGruppeHHHH = mapGroup(a.indexGruppe);
    }
    for (int s = 0; s < slotActions.GetSize(); ++s) {
      DORSEL_SetLastfall(m_hSession, s + 1, slotActions[s]);
      ++sent;
    }
    for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
      const LK_EinwType& a = m_arrEinw[i];
      if (a.einw <= 0 || a.indexGruppeHHHH < 0)
        continue;
      // Generator groups 1 and 2 are both defined as group 2.
      switch (a.indexGruppeHHHH) {
      case 0: DORSEL_DefEinw(m_hSession, i + 1, 0, 0, m_bNachweisMitGammaInf ? 1 : 0); break;
      case 1:
      case 2: DORSEL_DefEinw(m_hSession, a.einw, 2, a.indexKategorie, 0); break;
      case 3:
        DORSEL_DefEinw(m_hSession, a.einw, 3, a.indexKategorie, 0);
        accidental = true;
        break;
      default: break;
      }
    }
  }

  // Ends without a message. Outside mode 3 the count comes from the actions, so an empty action
  // list stops here and the message below can appear only in mode 3.
  if (sent == 0)
    return false;
  if (m_arrEinw.IsEmpty()) {
    MessageBoxA(0, Tr("Es ist keine Einwirkung definiert worden"), nullptr, MB_OK);
    return false;
  }
  // Only positive numbers are compared; several entries without a number may coexist.
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    for (int j = i + 1; j < m_arrEinw.GetSize(); ++j)
      if (m_arrEinw[i].einw > 0 && m_arrEinw[i].einw == m_arrEinw[j].einw) {
        CString msg;
        msg.Format(Tr("Einwirkung %d ist mehrfach definiert worden"), m_arrEinw[i].einw);
        MessageBoxA(0, msg, nullptr, MB_OK);
        return false;
      }

  for (int i = 0; i < m_arrVarNames.GetSize() && i < m_arrVarValues.GetSize(); ++i)
    DORSEL_SetVariable(m_hSession, m_arrVarNames[i], m_arrVarValues[i]);
  // The height is raised to at least 1.0: 640 stays 640, 0 becomes 1.
  if (m_nLKNorm == 2)
    DORSEL_SetVariable(m_hSession, "h", m_dSchneeHoehe > 1.0 ? m_dSchneeHoehe : 1.0);
  if (m_nLKNorm >= 3 && m_nLKNorm <= 5)
    DORSEL_SetVariable(m_hSession, "psi2_kran", m_dPsi2Kran);
  // Set after the user's variables, so it wins over an entry of the same name.
  DORSEL_SetVariable(m_hSession, "GInfFactor", m_dGInfFactor);

  const bool* v = m_bNachweis;  // A .. P
  // The second check runs for v[1] only if an accidental action exists, for v[2] in any case.
  const bool X = (v[1] && accidental) || v[2];
  // The longest list below has exactly 16 values; a longer one needs a larger array.
  bool seq[16];
  int count = 0;
  auto push = [&](std::initializer_list<bool> values) {
    for (bool b : values)
      seq[count++] = b;
  };
  // The position in the list is the check number passed to the generator, so order and gaps
  // matter: standard 2 leaves out v[5], standard 3 v[13]. v[14] switches two neighbouring checks.
  // An unknown standard enables or disables nothing.
  switch (m_nLKNorm) {
  case 1: push({v[0], X, v[3], v[14], v[14], v[15]}); break;
  case 2: push({v[0], X, v[3], v[4], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[14], v[15]}); break;
  case 3: push({v[0], X, v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[14], v[14], v[15]}); break;
  case 0:
  case 4:
  case 5:
    push({v[0], X, v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[14], v[15]});
    break;
  default: break;
  }
  for (int i = 0; i < count; ++i)
    DORSEL_EnableNachweis(m_hSession, i, seq[i] ? 1 : 0);

  DORSEL_Calc(m_hSession);
  m_arrResults.RemoveAll();
  int n = DORSEL_GetNumOfKombi(m_hSession);
  // A negative count is treated as no combinations; the method still returns true.
  if (n < 0)
    n = 0;
  m_arrResults.SetSize(n);
  for (int j = 0; j < n; ++j) {
    LK_ResultType& r = m_arrResults[j];
    r.art = DORSEL_GetKombiTypStr(m_hSession, j);
    r.regel = DORSEL_GetKombiStr(m_hSession, j);
    r.regelUser = DORSEL_GetKombiStr(m_hSession, j);
    if (m_bFactorsPerCombination) {
      int nf = DORSEL_GetNumOfFaktoren(m_hSession);
      if (nf > 0 && nf <= kMaxSlots) {
        // Sized first, because the generator writes straight into the array.
        r.factors.SetSize(nf);
        DORSEL_GetKombi(m_hSession, j, r.factors.GetData());
      }
    }
  }
  // With the labels "(1 )" and "(max 2 )", "1.35*(1) + 1.50*(2)" becomes "1.35*(1 ) + 1.50*(max 2
  // )". The blank at the end of lastfaelle keeps an inserted label from matching a later mark.
  for (int j = 0; j < n; ++j) {
    LK_ResultType& r = m_arrResults[j];
    r.regelUser = r.regel;
    if (m_nModus == 1 || m_nModus == 2)
      for (int k = 1; k <= slotLabels.GetSize(); ++k) {
        CString mark;
        mark.Format("(%d)", k);
        r.regelUser.Replace(mark, slotLabels[k - 1]);
      }
  }
  return true;
}

// Needs m_bModified and a root element, otherwise the document stays as it is.
void CLKData::StoreProtocolFiles(int hOwnerDoc)
{
  int root = TRELM_GetRootElement(hOwnerDoc);
  if (!m_bModified || !root)
    return;
  // The protocols are working files: written in the run's private folder under the names'
  // last components, never in the current folder, where a link or a user's file may carry them.
  OstrelRunFolder folder("ostrel-lk");
  // Both protocols share one rtfFiles element, created on first use. The file is removed only
  // after it has been stored in the attribute.
  auto store = [&](const CString& file, const char* attr) {
    int files = TRELM_FindFirstChild(root, "rtfFiles");
    if (!files)
      files = TRELM_AddChildElement(root, "rtfFiles");
    TRELM_StoreFileInAttr(files, attr, file, 1);
    std::remove(file);
  };
  const CString factorFile = folder.Path(static_cast<const char*>(m_strFactorProtocolFile)).c_str();
  const CString rulesFile = folder.Path(static_cast<const char*>(m_strRulesProtocolFile)).c_str();
  // One missing path gives up both protocols, even if only one is wanted.
  if (factorFile.IsEmpty() || rulesFile.IsEmpty()) {
    OutputDebugStringA("Lastüberlagerung: kein Arbeitsordner für die Protokolle");
    return;
  }
  if (m_bFactorProtocol) {
    DORSEL_Protokoll(m_hSession, 1, 0, factorFile);
    store(factorFile, "lastueberlagerung_gammaPsi");
  }
  if (m_bRulesProtocol) {
    // Puts m_arrResults back into the session, count first, so the rules protocol shows the held
    // results.
    if (m_bResultsToProtocol) {
      DORSEL_SetNumOfKombi(m_hSession, static_cast<int>(m_arrResults.GetSize()));
      for (int i = 0; i < m_arrResults.GetSize(); ++i) {
        DORSEL_SetKombiStr(m_hSession, i, m_arrResults[i].regel);
        DORSEL_SetKombiTypStr(m_hSession, i, m_arrResults[i].art);
      }
    }
    DORSEL_Protokoll(m_hSession, 0, 1, rulesFile);
    store(rulesFile, "lastueberlagerung_kombRegeln");
  }
}
