#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

using TXiRAPCC = TXiRelationAlternancePeriodeCalendrierCalendrier;
using TypeRAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

namespace {
void TrierSansDoublons(TCardinalDynArray& ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeRAPCC*)
{
  static const TDescriptionRecord d{"TypeRelationAlternancePeriodeCalendrierCalendrier",
                                    {Champ(u"Ident", &TypeRAPCC::Ident),
                                     Champ(u"OrigineCreation", &TypeRAPCC::OrigineCreation),
                                     Champ(u"NumeroAlternance", &TypeRAPCC::NumeroAlternance),
                                     Champ(u"NumeroPeriodeCalendrier", &TypeRAPCC::NumeroPeriodeCalendrier),
                                     Champ(u"NumeroCalendrier", &TypeRAPCC::NumeroCalendrier)}};
  return d;
}

TXiRAPCC::TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                           TXiPeriodeCalendrier* APeriodes)
  : TXiFen<TypeRAPCC>(1), FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodes(APeriodes)
{
  DeclarerTableDeMemeType<TXiRAPCC>(AAlternances, ACalendriers, APeriodes);
  IndexAlternanceCalendrierPeriode = DeclarerIndex(
    true, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  IndexCalendrierPeriode = DeclarerIndex(false, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  IndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeRAPCC& AContenu) {
    switch (AContenu.OrigineCreation)
    {
    case OCRAPCC_Utilisateur:
      return modeNonIndexe;
    case OCRAPCC_Vide:
      return modeUnique;
    default:
      return modeNonUnique;
    }
  });
  Reference(u"NumeroAlternance", FAlternances, false);
  Reference(u"NumeroCalendrier", FCalendriers, true);
  Reference(u"NumeroPeriodeCalendrier", FPeriodes, false);
  // Every relation may be changed; the protected one may not be deleted.
  ProtegerReserves(false, true);
}

void TXiRAPCC::DefautContenu(TypeRAPCC& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCRAPCC_Utilisateur;
  AContenu.NumeroAlternance = FAlternances ? FAlternances->AlternanceVide() : 0;
  AContenu.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->PeriodeAnneeComplete() : 0;
  AContenu.NumeroCalendrier = 0;
}

Cardinal TXiRAPCC::RelationDe(Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode)
{
  TypeRAPCC cle{};
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return ChercherNumero(IndexAlternanceCalendrierPeriode, cle, 0);
}

TCardinalDynArray TXiRAPCC::RelationsDeLAlternance(Cardinal AAlternance)
{
  TypeRAPCC cle{};
  cle.NumeroAlternance = AAlternance;
  return ChercherNumeros(IndexAlternanceCalendrierPeriode, cle, 1);
}

TCardinalDynArray TXiRAPCC::RelationsDuCalendrier(Cardinal ACalendrier)
{
  TypeRAPCC cle{};
  cle.NumeroCalendrier = ACalendrier;
  return ChercherNumeros(IndexCalendrierPeriode, cle, 1);
}

TCardinalDynArray TXiRAPCC::RelationsDeLaPeriode(Cardinal APeriode)
{
  TypeRAPCC cle{};
  cle.NumeroPeriodeCalendrier = APeriode;
  return ChercherNumeros(IndexPeriodeCalendrier, cle, 1);
}

TCardinalDynArray TXiRAPCC::RelationsDeLAlternanceDansCalendrier(Cardinal AAlternance, Cardinal ACalendrier)
{
  TypeRAPCC cle{};
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  return ChercherNumeros(IndexAlternanceCalendrierPeriode, cle, 2);
}

Integer TXiRAPCC::NombreRelationsDeLAlternanceDansCalendrier(Cardinal AAlternance, Cardinal ACalendrier)
{
  TypeRAPCC cle{};
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  return NombreEgaux(IndexAlternanceCalendrierPeriode, cle, 2);
}

TCardinalDynArray TXiRAPCC::RelationsDeLaPeriodeDansCalendrier(Cardinal APeriode, Cardinal ACalendrier)
{
  TypeRAPCC cle{};
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return ChercherNumeros(IndexCalendrierPeriode, cle, 2);
}

Boolean TXiRAPCC::ExisteRelationPeriodeCalendrier(Cardinal APeriode, Cardinal ACalendrier)
{
  TypeRAPCC cle{};
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return ChercherNumero(IndexPeriodeCalendrier, cle, 2) != 0;
}

Cardinal TXiRAPCC::RelationDOrigine(TypeOrigineCreationRAPCC AOrigine)
{
  if (AOrigine == OCRAPCC_Utilisateur)
    return 0;
  TypeRAPCC cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

void TXiRAPCC::DomaineDeLAlternance(Cardinal AAlternance, TypeDomaine& ADomaine)
{
  ADomaine.Vider();
  for (Cardinal relation : RelationsDeLAlternance(AAlternance))
    ADomaine = ADomaine + FPeriodes->ValeurChamp(ValeurChamp(relation, &TypeRAPCC::NumeroPeriodeCalendrier),
                                                 &TypePeriodeCalendrier::DomainePeriode);
}

void TXiRAPCC::CreerAnnuellesCalendrier(Cardinal ACalendrier)
{
  if (ACalendrier != 0)
    TXi::VerifierArticleExiste(FCalendriers, ACalendrier, false);
  const Cardinal vide = FAlternances ? FAlternances->AlternanceVide() : 0;
  const Cardinal annee = FPeriodes ? FPeriodes->PeriodeAnneeComplete() : 0;
  // Both are protected rows; without them the triples would name nothing.
  TXi::VerifierArticleExiste(FAlternances, vide, false);
  TXi::VerifierArticleExiste(FPeriodes, annee, false);
  auto creerSiAbsente = [&](TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance) {
    if (RelationDe(AAlternance, ACalendrier, annee) != 0)
      return;
    TypeRAPCC r = ContenuParDefaut();
    r.OrigineCreation = AOrigine;
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = annee;
    r.NumeroCalendrier = ACalendrier;
    Creer(r);
  };
  TypeTransactionXi transaction = InitTransaction();
  try
  {
    creerSiAbsente(ACalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle, vide);
    for (TypeOrigineCreationAlternance origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
    {
      const Cardinal alternance = FAlternances->AlternanceDOrigine(origine);
      const TypeAlternance* a = FAlternances->Contenu(alternance);
      // Only weeks 1 to 52 count: the spare positions are not compared.
      if (a && (a->DomaineAlternance == DomaineVide || a->DomaineAlternance == DomaineComplet))
        creerSiAbsente(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance);
    }
  }
  catch (...)
  {
    transaction.Rollback();
    throw;
  }
  transaction.Commit();
}

TCardinalDynArray TXiRAPCC::PeriodesDuCalendrier(Cardinal ACalendrier, TypeModePeriodesCalendrier AMode)
{
  TCardinalDynArray periodes;
  for (Cardinal relation : RelationsDuCalendrier(ACalendrier))
    periodes.push_back(ValeurChamp(relation, &TypeRAPCC::NumeroPeriodeCalendrier));
  TrierSansDoublons(periodes);
  const Cardinal annee = FPeriodes->PeriodeAnneeComplete();
  const Boolean retirer = AMode == TypeModePeriodesCalendrier::SansAnnee ||
                          (AMode == TypeModePeriodesCalendrier::SansAnneeSiAutres && periodes.size() > 1);
  if (retirer && annee != 0)
    periodes.erase(std::remove(periodes.begin(), periodes.end(), annee), periodes.end());
  return periodes;
}

Integer TXiRAPCC::NombrePeriodesDuCalendrier(Cardinal ACalendrier, TypeModePeriodesCalendrier AMode)
{
  return static_cast<Integer>(PeriodesDuCalendrier(ACalendrier, AMode).size());
}

TCardinalDynArray TXiRAPCC::CalendriersDeLaPeriode(Cardinal APeriode)
{
  TCardinalDynArray calendriers;
  for (Cardinal relation : RelationsDeLaPeriode(APeriode))
    calendriers.push_back(ValeurChamp(relation, &TypeRAPCC::NumeroCalendrier));
  TrierSansDoublons(calendriers);
  return calendriers;
}

TCardinalDynArray TXiRAPCC::PeriodesPropresAuCalendrier(Cardinal ACalendrier)
{
  TCardinalDynArray propres;
  for (Cardinal periode : PeriodesDuCalendrier(ACalendrier, TypeModePeriodesCalendrier::AvecAnnee))
  {
    const TCardinalDynArray calendriers = CalendriersDeLaPeriode(periode);
    if (std::all_of(calendriers.begin(), calendriers.end(), [&](Cardinal c) { return c == ACalendrier; }))
      propres.push_back(periode);
  }
  return propres;
}

Cardinal TXiRAPCC::PeriodeDuCalendrierContenantSemaine(Cardinal ACalendrier, Cardinal ASemaine)
{
  for (Cardinal periode : PeriodesDuCalendrier(ACalendrier, TypeModePeriodesCalendrier::SansAnneeSiAutres))
    if (FPeriodes->PeriodeContientSemaine(periode, ASemaine))
      return periode;
  return 0;
}

TCardinalDynArray TXiRAPCC::AlternancesPropresALaPeriode(Cardinal APeriode, Cardinal ACalendrier)
{
  TCardinalDynArray propres;
  for (Cardinal relation : RelationsDeLaPeriodeDansCalendrier(APeriode, ACalendrier))
  {
    const Cardinal alternance = ValeurChamp(relation, &TypeRAPCC::NumeroAlternance);
    if (NombreRelationsDeLAlternanceDansCalendrier(alternance, ACalendrier) == 1)
      propres.push_back(alternance);
  }
  return propres;
}

Cardinal TXiRAPCC::AlternanceDeLaPeriode(Cardinal APeriode, Cardinal ACalendrier)
{
  TCardinalDynArray propres = AlternancesPropresALaPeriode(APeriode, ACalendrier);
  if (propres.size() == 1)
    return propres.front();
  TCardinalDynArray annee = AlternancesPropresALaPeriode(FPeriodes->PeriodeAnneeComplete(), 0);
  std::sort(propres.begin(), propres.end());
  std::sort(annee.begin(), annee.end());
  return propres == annee ? FAlternances->NumeroAlternanceReservee(OCA_Pre_H) : cAlternanceIndeterminee;
}
