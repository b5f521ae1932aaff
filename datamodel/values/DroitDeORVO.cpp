#include "datamodel/values/DroitDeORVO.h"

#include "foundation/runtime/DictionnaireExtensions.h"

#include <algorithm>

namespace {
constexpr Cardinal cAnneeComplete = 52;

Boolean EstDroitQuoi(Integer ACode)
{
  return ACode >= 0 && ACode < NombreDroitsQuoi;
}
} // namespace

TDroitDeORVO::TDroitDeORVO(const String& ALoginSupport) : TObjetInterfacable(true), FLoginSupportAttendu(ALoginSupport)
{
}

void TDroitDeORVO::Enregistrer(const Intf<IDroitDeORVO>& ADroits)
{
  TSingletonDictionnaireExtensions::AjouterExtension({IDroitDeORVO::IID, IDroitDeFEN::IID}, Intf<IInterface>(ADroits));
}

Boolean TDroitDeORVO::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IDroitDeORVO, IDroitDeFEN>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TDroitDeORVO::Initialiser(TypeGenreAutorisation AGenreAutorisation, const TypeDroitsFonctionnelsORVO& ADroits,
                               const String& ALogin, const TCardinalDynArray& ARessources, TBaseXi* ABase)
{
  FGenre = AGenreAutorisation;
  FDroits = ADroits;
  FLogin = ALogin;
  FRessources = ARessources;
  FBase = ABase;
  FLoginSupport = !FLoginSupportAttendu.empty() && ALogin == FLoginSupportAttendu;
}

Boolean TDroitDeORVO::EstRepresente(Cardinal ARessource) const
{
  return ARessource != 0 && std::find(FRessources.begin(), FRessources.end(), ARessource) != FRessources.end();
}

Boolean TDroitDeORVO::PeutChanger(TypeDroitQuoi AQuoi) const
{
  return AQuoi == DQ_SansDroit || FGenre == GA_Admin || FGenre == GA_Modif;
}

Boolean TDroitDeORVO::PeutChangerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) const
{
  return PeutChanger(AQuoi) || (FGenre == GA_ModifRestreinte && EstRepresente(ARessource));
}

Boolean TDroitDeORVO::PeutConsulter(TypeDroitQuoi)
{
  return true;
}

Boolean TDroitDeORVO::PeutConsulterPour(TypeDroitQuoi, Cardinal)
{
  return true;
}

Boolean TDroitDeORVO::PeutCreer(TypeDroitQuoi AQuoi)
{
  return PeutChanger(AQuoi);
}

Boolean TDroitDeORVO::PeutCreerPour(TypeDroitQuoi AQuoi, Cardinal ARessource)
{
  return PeutChangerPour(AQuoi, ARessource);
}

Boolean TDroitDeORVO::PeutModifier(TypeDroitQuoi AQuoi)
{
  return PeutChanger(AQuoi);
}

Boolean TDroitDeORVO::PeutModifierPour(TypeDroitQuoi AQuoi, Cardinal ARessource)
{
  return PeutChangerPour(AQuoi, ARessource);
}

Boolean TDroitDeORVO::PeutSupprimer(TypeDroitQuoi AQuoi)
{
  return PeutChanger(AQuoi);
}

Boolean TDroitDeORVO::PeutSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource)
{
  return PeutChangerPour(AQuoi, ARessource);
}

Boolean TDroitDeORVO::PeutCreerModifierSupprimer(TypeDroitQuoi AQuoi)
{
  return PeutChanger(AQuoi);
}

Boolean TDroitDeORVO::PeutCreerModifierSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource)
{
  return PeutChangerPour(AQuoi, ARessource);
}

Boolean TDroitDeORVO::DroitTransversal(Integer AControle)
{
  return FDroits.FDFTransversaux.Contient(AControle);
}

Boolean TDroitDeORVO::DroitPour(TypeActionDroit AAction, TypeDroitQuoi AQuoi, Cardinal ARessource)
{
  switch (AAction)
  {
  case AD_Consulter:
    return PeutConsulterPour(AQuoi, ARessource);
  case AD_Modifier:
    return PeutModifierPour(AQuoi, ARessource);
  case AD_Creer:
    return PeutCreerPour(AQuoi, ARessource);
  case AD_Supprimer:
    return PeutSupprimerPour(AQuoi, ARessource);
  case AD_CreerModifierSupprimer:
    return PeutCreerModifierSupprimerPour(AQuoi, ARessource);
  }
  return true;
}

Boolean TDroitDeORVO::DroitPourSoiOuRepresente(TypeActionDroit AAction, TypeDroitQuoi AQuoi)
{
  if (DroitPour(AAction, AQuoi, 0))
    return true;
  // The user's own resource, then the first one he or she stands for.
  for (std::size_t i = 0; i < FRessources.size() && i < 2; ++i)
    if (DroitPour(AAction, AQuoi, FRessources[i]))
      return true;
  return false;
}

TypeLimitesSemainesModif TDroitDeORVO::LimitesSemainesModif()
{
  TypeLimitesSemainesModif limites;
  limites.NbSemainesAvant = std::min(FDroits.FNbSemainesAvant, FDroits.FNbSemainesAvantModif);
  limites.NbSemainesApres = std::min(FDroits.FNbSemainesApres, FDroits.FNbSemainesApresModif);
  limites.Applicables = limites.NbSemainesAvant < cAnneeComplete || limites.NbSemainesApres < cAnneeComplete;
  return limites;
}

TCardinalDynArray TDroitDeORVO::FiltrerRessourcesConsultables(const TCardinalDynArray& ANumeros,
                                                              std::initializer_list<TypeDroitQuoi> AQuoi)
{
  TCardinalDynArray gardes;
  for (Cardinal numero : ANumeros)
    if (std::any_of(AQuoi.begin(), AQuoi.end(), [&](TypeDroitQuoi q) { return PeutConsulterPour(q, numero); }))
      gardes.push_back(numero);
  return gardes;
}

Boolean TDroitDeORVO::DroitMemoCours(Cardinal, Boolean AModification)
{
  return AModification ? PeutModifier(DQ_Semaine_Memo_Cours) : PeutConsulter(DQ_Semaine_Memo_Cours);
}

Boolean TDroitDeORVO::RessourcePropre(TypeGenreRessourceEtNumero& ARessource)
{
  const Cardinal professeur = NumeroProfesseurRepresente();
  if (professeur == 0)
    return false;
  ARessource.Init(TypeGenreRessource::Professeur, professeur);
  return true;
}

Boolean TDroitDeORVO::PeutConsulter(Integer ACode)
{
  return EstDroitQuoi(ACode) && PeutConsulter(static_cast<TypeDroitQuoi>(ACode));
}

Boolean TDroitDeORVO::PeutConsulterPour(Integer ACode, Cardinal ARessource)
{
  return EstDroitQuoi(ACode) && PeutConsulterPour(static_cast<TypeDroitQuoi>(ACode), ARessource);
}

Boolean TDroitDeORVO::PeutCreer(Integer ACode)
{
  return EstDroitQuoi(ACode) && PeutCreer(static_cast<TypeDroitQuoi>(ACode));
}

Boolean TDroitDeORVO::PeutModifier(Integer ACode)
{
  return EstDroitQuoi(ACode) && PeutModifier(static_cast<TypeDroitQuoi>(ACode));
}

Boolean TDroitDeORVO::PeutModifierPour(Integer ACode, Cardinal ARessource)
{
  return EstDroitQuoi(ACode) && PeutModifierPour(static_cast<TypeDroitQuoi>(ACode), ARessource);
}

Boolean TDroitDeORVO::PeutSupprimer(Integer ACode)
{
  return EstDroitQuoi(ACode) && PeutSupprimer(static_cast<TypeDroitQuoi>(ACode));
}
