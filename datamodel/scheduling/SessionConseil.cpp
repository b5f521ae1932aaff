#include "datamodel/scheduling/SessionConseil.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/serialisation/InfoType.h"

#include <cmath>

const TDescriptionRecord& DecrireRecord(const TypeSessionConseil*)
{
  using S = TypeSessionConseil;
  static const TDescriptionRecord d{
    "TypeSessionConseil",
    {Champ(u"Ident", &S::Ident), Champ(u"Libelle", &S::Libelle), Champ(u"DateDebut", &S::DateDebut, &InfoTypeTDateTime),
     Champ(u"DateFin", &S::DateFin, &InfoTypeTDateTime), Champ(u"PlaceRelativeAOrvo", &S::PlaceRelativeAOrvo),
     Champ(u"PlacesParSequence", &S::PlacesParSequence), Champ(u"DureeParJour", &S::DureeParJour),
     Champ(u"JoursDansSession", &S::JoursDansSession), Champ(u"PlacesDansSession", &S::PlacesDansSession),
     Champ(u"DureeParDefaut", &S::DureeParDefaut), Champ(u"NumeroPeriodeNotation", &S::NumeroPeriodeNotation),
     Champ(u"NbMaxConseils", &S::NbMaxConseils),
     Champ(u"ProfsObligatoiresSurAjoutConseil", &S::ProfsObligatoiresSurAjoutConseil)}};
  return d;
}

TXiSessionConseil::TXiSessionConseil(TypeCadreSessionsConseil ACadre, TXiClientServeur_* APeriodesNotation)
  : FCadre(std::move(ACadre))
{
  DeclarerTableDeMemeType<TXiSessionConseil>(FCadre, APeriodesNotation);
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexFinDecroissante = DeclarerIndex(false, {u"!DateFin"});
  IndexPeriodeNotation = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
  Reference(u"NumeroPeriodeNotation", APeriodesNotation, false);
}

void TXiSessionConseil::DefautContenu(TypeSessionConseil& AContenu)
{
  inherited::DefautContenu(AContenu);
  auto lire = [](const auto& AFonction, auto ADefaut) { return AFonction ? AFonction() : ADefaut; };
  const TDateTime premiere = lire(FCadre.PremiereDate, TDateTime(0));
  const TDateTime derniere = lire(FCadre.DerniereDate, TDateTime(0));
  const TDateTime aujourdhui = std::floor(FCadre.Maintenant ? FCadre.Maintenant() : Now());
  AContenu.DateDebut = premiere <= aujourdhui && aujourdhui <= derniere ? aujourdhui : premiere;
  AContenu.DateFin = std::floor(AContenu.DateDebut) + 7;
  const Cardinal pps = lire(FCadre.PlacesParSequence, Cardinal(1));
  AContenu.PlaceRelativeAOrvo = lire(FCadre.PlacesParJour, Cardinal(0));
  AContenu.PlacesParSequence = pps;
  AContenu.DureeParJour = 2 * pps;
  AContenu.PlacesDansSession = 2 * pps;
  AContenu.DureeParDefaut = pps;
  AContenu.NumeroPeriodeNotation = lire(FCadre.PeriodeNotationAnnuelle, Cardinal(0));
  AContenu.ProfsObligatoiresSurAjoutConseil = true;
}

TCardinalDynArray TXiSessionConseil::SessionsDeLaPeriodeNotation(Cardinal APeriode)
{
  TypeSessionConseil cle{};
  cle.NumeroPeriodeNotation = APeriode;
  return ChercherNumeros(IndexPeriodeNotation, cle, 1);
}
