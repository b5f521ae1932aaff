#include "datamodel/parameters/ParametresMonoposte.h"

namespace {
Cardinal IndiceProfil(Cardinal ANumero)
{
  if (ANumero > 1)
    throw ERangeError(String(RS_NumeroModeInexistant));
  return ANumero;
}

Boolean MemeMotDePasse(const TypeMotDePasseChiffre& A, const TypeMotDePasseChiffre& B)
{
  return A.ValeurChiffree() == B.ValeurChiffree() && A.ModeComparaison() == B.ModeComparaison();
}
} // namespace

void FonctionnalitesConsultParDefaut(TypeFonctionnalitesConsultORVO& AFonctionnalites)
{
  AFonctionnalites = {true, true, true, true, true, true, true, true, true, 0, 1, true, true, true, false, true};
}

void FonctionnalitesConsultCompletes(TypeFonctionnalitesConsultORVO& AFonctionnalites)
{
  AFonctionnalites = {true, true, true, true, true, true, true, true, true, 52, 52, true, true, true, true, true};
}

const TDescriptionParametres<TParametresMonoposte>& TParametresMonoposte::Description()
{
  // The passwords are a group setter's: nothing single to describe.
  static const TDescriptionParametres<TParametresMonoposte> d{};
  return d;
}

void TParametresMonoposte::FonctionnalitesConsultDefautProfils(TypeFonctionnalitesConsultORVO& AProfil1,
                                                               TypeFonctionnalitesConsultORVO& AProfil2)
{
  FonctionnalitesConsultParDefaut(AProfil1);
  // Every feature closed, the week after the current one open.
  AProfil2 = TypeFonctionnalitesConsultORVO{};
  AProfil2.FNbSemainesApres = 1;
}

void TParametresMonoposte::InitialiserParDefaut()
{
  FMonoposte = false;
  FMotsDePasse = {};
  FFonctionnalitesAnciennes[0] = {true, true, true, true, true, true, true, false, false, 0, 1, true, false};
  FFonctionnalitesAnciennes[1] = TypeFonctionnalitesConsultAnciennes{};
  FonctionnalitesConsultDefautProfils(FFonctionnalites[0], FFonctionnalites[1]);
}

Boolean TParametresMonoposte::MemesValeurs(const TParametresMonoposte& AAutre) const
{
  return FMonoposte == AAutre.FMonoposte && MemeMotDePasse(FMotsDePasse[0], AAutre.FMotsDePasse[0]) &&
         MemeMotDePasse(FMotsDePasse[1], AAutre.FMotsDePasse[1]) &&
         FFonctionnalitesAnciennes == AAutre.FFonctionnalitesAnciennes && FFonctionnalites == AAutre.FFonctionnalites;
}

void TParametresMonoposte::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AIndice != iMotDePasseConsultation1 && AIndice != iMotDePasseConsultation2)
    return;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.DepuisChaineHexa(AParametres.GetChaine(u""));
  ModifierMotDePasseConsultation(motDePasse, AIndice + 1);
}

void TParametresMonoposte::ModifierMotDePasseConsultation(const TypeMotDePasseChiffre& AMotDePasse, Cardinal ANumero)
{
  if (ANumero < 1 || ANumero > 2)
    return;
  TypeMotDePasseChiffre& stocke = FMotsDePasse[ANumero - 1];
  if (MemeMotDePasse(stocke, AMotDePasse))
    return;
  ChangerGroupe(*this, ANumero - 1, stocke, AMotDePasse,
                [&] { return TypeListeParametres{CreerParametreString(AMotDePasse.EnChaineHexa(), u"")}; });
}

void TParametresMonoposte::ModifierFonctionnalitesConsult(Cardinal ANumero,
                                                          const TypeFonctionnalitesConsultORVO& AFonctionnalites)
{
  if (ANumero > 1)
    return;
  TypeFonctionnalitesConsultORVO& stocke = FFonctionnalites[ANumero];
  if (stocke == AFonctionnalites)
    return;
  PreparerModification();
  stocke = AFonctionnalites;
}

void TParametresMonoposte::ModifierFonctionnalitesConsultAnciennes(Cardinal ANumero,
                                                                   const TypeFonctionnalitesConsultAnciennes& ARecord)
{
  if (ANumero > 1)
    return;
  TypeFonctionnalitesConsultAnciennes& stocke = FFonctionnalitesAnciennes[ANumero];
  if (stocke == ARecord)
    return;
  PreparerModification();
  stocke = ARecord;
}

const TypeMotDePasseChiffre& TParametresMonoposte::MotDePasseConsultation(Cardinal ANumero) const
{
  if (ANumero < 1)
    throw ERangeError(String(RS_NumeroModeInexistant));
  return FMotsDePasse[IndiceProfil(ANumero - 1)];
}

const TypeFonctionnalitesConsultORVO& TParametresMonoposte::FonctionnalitesConsult(Cardinal ANumero) const
{
  return FFonctionnalites[IndiceProfil(ANumero)];
}

const TypeFonctionnalitesConsultAnciennes& TParametresMonoposte::FonctionnalitesConsultAnciennes(Cardinal ANumero) const
{
  return FFonctionnalitesAnciennes[IndiceProfil(ANumero)];
}
