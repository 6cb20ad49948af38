// Dorsel: the load-combination generator. It knows the load groups, load categories and the
// partial and combination factors of a set of design standards, and forms the combinations of
// the load cases and actions it is given, with an RTF protocol of the factors and rules.
#pragma once

// Rules of every entry point:
// - A session (DORSEL_StartSession) holds its own standard, variables, current load group,
//   load cases, actions and combinations; every other call takes the session first. A handle
//   that is not an open session is answered as for an empty session: counts 0, texts "", the
//   arrays untouched, results 0.
// - Texts in and out are UTF-8; a returned text stays valid for the next 15 text results of
//   the same session (callers copy it at once). Indices outside their list give "" or 0 and leave output arrays untouched.
// - Standard names: "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC" (EN 1990 with the
//   recommended values), "EC_NAD" (EN 1990 with the German national annex), "EC_NAF"
//   (EN 1990 with the French national annex). A session starts with "DIN 1055-100".
// - Action kinds of DORSEL_GetGamma: 0 permanent, 1 variable, 3 accidental. Verification
//   indices: 0 ultimate limit state STR/GEO, persistent and transient; 1 accidental;
//   6, 7, 8 static equilibrium EQU, persistent, transient and accidental; 9, 10, 11 STR/GEO
//   by design situation, persistent, transient, accidental; 12 fatigue (all factors 1.0).
//   The result is the favourable factor first, the unfavourable second.
// - DORSEL_EnableNachweis switches the combination families that DORSEL_Calc forms: 0 the
//   ultimate limit state (persistent and transient), 1 the accidental combinations, 2 the
//   characteristic, 3 the frequent and 4 the quasi-permanent serviceability combinations.
//   Indices 5 to 15 are accepted and form nothing. Initially 0 and 1 are on.
// - Load groups and their types: 0 permanent, 1 variable, 2 variable alternative (at most
//   one action of this group in a combination), 3 accidental, 4 permanent prestress.
// - Variables: "GInfFactor" scales the favourable permanent factor, "h" is the altitude in m
//   for the snow factors of SIA 260:2003, "psi2_kran" is kept for crane categories (none of
//   the standards here has one).

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

int DORSEL_StartSession(void);
void DORSEL_CloseSession(int session);

int DORSEL_SetNorm(int session, const char* name);          // 0 for an unknown name (kept as it was)
const char* DORSEL_GetNorm(int session);
void DORSEL_SetVariable(int session, const char* name, double value);
double DORSEL_GetVariable(int session, const char* name, double defaultValue);
void DORSEL_SetNoGammaPsi(int session, int noGammaPsi);
void DORSEL_EnableNachweis(int session, int index, int enable);

int DORSEL_GetNumOfLastGruppen(int session);
const char* DORSEL_GetLastGruppe(int session, int group);
int DORSEL_GetLastGruppeType(int session, int group);      // -1 outside the list
int DORSEL_SetLastGruppe(int session, const char* name);     // 0 for an unknown name
int DORSEL_GetNumOfLastKat(int session);
const char* DORSEL_GetLastKat(int session, int category);
// psi0, psi1, psi2 of a category of a group; 1 when the indices name one.
int DORSEL_GetPsi(int session, int group, int category, double* psi);
int DORSEL_GetGamma(int session, int kind, int verification, double* gamma);

void DORSEL_ClearLFEW(int session);
// Load case in slot (1-based, at most 256) belongs to the action.
void DORSEL_SetLastfall(int session, int slot, int action);
// The action's group and category; for a permanent group the flag adds the combinations with
// the favourable factor.
void DORSEL_DefEinw(int session, int action, int group, int category, int flag);
int DORSEL_Calc(int session);                                // number of combinations
int DORSEL_GetNumOfKombi(int session);
const char* DORSEL_GetKombiTypStr(int session, int combination);
// The rule: factors and load-case slots, "1.35*(1) + 1.50*(2) + 0.75*(3)".
const char* DORSEL_GetKombiStr(int session, int combination);
int DORSEL_GetNumOfFaktoren(int session);                    // the highest slot number
// Writes one factor per slot (slot 1 first, 0 for slots not in the combination).
int DORSEL_GetKombi(int session, int combination, double* factors);
void DORSEL_SetNumOfKombi(int session, int count);
void DORSEL_SetKombiStr(int session, int combination, const char* rule);
void DORSEL_SetKombiTypStr(int session, int combination, const char* type);
// Writes an RTF protocol: the factors of the standard, the combination rules, or both.
int DORSEL_Protokoll(int session, int withFactors, int withRules, const char* path);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
