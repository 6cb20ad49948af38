// C1DachPLot: the pictures of the roof report: the saved system sketches, one load picture per
// action and the internal-force and utilisation diagrams of the components, drawn through the
// plot front end and handed to the report.
#pragma once

class C1Ostrel;
class C1RTFX;
class C1Dach;
class C1DachInput;

// Numbers the pictures "plt%d" across the process.
extern int g_iPlotNummer;

class C1DachPLot
{
public:
  C1DachPLot(C1Ostrel* pOstrel, C1RTFX* pRtfx, C1Dach* pDach, C1DachInput* pInput);

  // the sketch files: 0 when the switch is off, else 1
  int PlotSystem();
  int PlotSystem3D();
  // the load picture of an action, left open for ClosePlot: 1 when drawn, 0 when it has no loads
  // (the bare system then went to the report)
  int PlotLast(int iEinw, int iBreite, int iHoehe);
  // the structural system into the current picture (a new one unless bWeiter is set); returns 1
  int Plot(int iBeschriftung, int iMitLasten, int iBreite, int iHoehe, int bDiagramm, int bWeiter);
  // a diagram picture of an action (0 the envelope): kinds 1 N, 2 Qz, 3 My, 4 wz, 5 utilisation,
  // 6 utilisation of additional cross-section z (1 to 10); true when a picture was made
  bool PlotZx(int iEinw, int iArt, int iZusatzQuerschnitt, const char* sLabel, const char* sName, int iBreite,
              int iHoehe, int bReport, int i1 = 0, int i2 = 0, int i3 = 1);
  // closes the current picture into the report
  int ClosePlot(const char* sName, int iBreite, int iHoehe);

  int m_i1 = 0, m_i2 = 0;
  int m_iGroesse = 1;  // default size of PlotZx: 1 160 x 60, 2 75 x 100 (mm)
  int m_i3 = 1;
  double m_dTextFaktor = 4.0;
  double m_dLinienFaktor = 0.7;
  C1Ostrel* m_pOstrel;    // not owned
  C1RTFX* m_pRtfx;        // not owned
  C1Dach* m_pDach;        // not owned
  C1DachInput* m_pInput;  // not owned
  int m_i4 = 0;
  // per component 1 to 7: x, y of its first and of its last support as drawn (m)
  double m_dEnden[8][4] = {};
};
