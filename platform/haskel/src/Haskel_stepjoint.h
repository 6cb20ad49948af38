// NotchDetail: the step joint of a design session (kind 6): one or two struts (members 1, 2)
// notched into a beam (member 0); what its setters pass and what its design leaves per load case.
#pragma once

#include <string>
#include <vector>

namespace haskel {

// One strut's step of one load case.
struct NotchBrace
{
  double stresses[6] = {};   // sigma front, rear face; tau front, rear fore-wood; strength front, rear (N/mm²)
  double forces[4] = {};     // utilisation, capacity, capacity of the front face, of the rear face (kN)
  // the depths front, rear the faces need for the force (the designed depths when designing);
  // the fore-wood lengths front, rear the shear needs, H share / (k_cr b f_v,d); the length the
  // whole H needs (cm)
  double geometry[5] = {};
  double cut[2] = {};        // the depths cut, front and rear (cm)
};

struct NotchCase
{
  double section[6] = {};    // net A (cm²), I (cm⁴), W (cm³), h (cm), e (cm), load-class factor
  double stresses[8] = {};   // sigma, tau, their utilisations, edge stresses top left/right, bottom left/right
  NotchBrace brace[2];
};

struct NotchDetail
{
  int oneSided = 1;          // not 0: strut 1 only
  int type = 0;              // 0 … 7, the step kinds
  int check = 1;             // not 0: the depths are given; 0: designed
  double tvv[2] = {}, tvh[2] = {};   // front and rear depths of struts 1 and 2 (cm)
  double lv = 0.0;           // fore-wood length (cm)
  bool calculated = false;
  double allowedDepth = 0.0; // cm
  std::vector<NotchCase> cases;   // 0 the governing values, then 1 … n
  int decisive[4] = {};      // load cases (from 1) of the largest beam sigma, beam tau, relN1, relN2
};

struct Session;
bool DesignStepJoint(Session& s, std::string& message);

}  // namespace haskel
