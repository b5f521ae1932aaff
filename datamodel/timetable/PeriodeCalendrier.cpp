#include "datamodel/timetable/PeriodeCalendrier.h"

const TDescriptionRecord& DecrireRecord(const TypePeriodeCalendrier*)
{
  static const TDescriptionRecord d{
    "TypePeriodeCalendrier",
    {Champ(u"Ident", &TypePeriodeCalendrier::Ident), Champ(u"OrigineCreation", &TypePeriodeCalendrier::OrigineCreation),
     Champ(u"Libelle", &TypePeriodeCalendrier::Libelle),
     Champ(u"DomainePeriode", &TypePeriodeCalendrier::DomainePeriode),
     Champ(u"Abreviation", &TypePeriodeCalendrier::Abreviation),
     Champ(u"LibelleRacine", &TypePeriodeCalendrier::LibelleRacine), Champ(u"Couleur", &TypePeriodeCalendrier::Couleur),
     Champ(u"EstCloturee", &TypePeriodeCalendrier::EstCloturee)}};
  return d;
}

TXiPeriodeCalendrier::TXiPeriodeCalendrier() : TXiFen<TypePeriodeCalendrier>(1)
{
  DeclarerTableDeMemeType<TXiPeriodeCalendrier>();
  IndexDomaineLibelle = DeclarerIndex(true, {u"DomainePeriode", u"Libelle"});
  IndexDomaine = DeclarerIndex(false, {u"DomainePeriode"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypePeriodeCalendrier& AContenu) {
    switch (AContenu.OrigineCreation)
    {
    case OCPC_Utilisateur:
      return modeNonIndexe;
    case OCPC_Pre_AnneeComplete:
      return modeUnique;
    default:
      return modeNonUnique;
    }
  });
  ProtegerReserves(true, true);
}

void TXiPeriodeCalendrier::DefautContenu(TypePeriodeCalendrier& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCPC_Utilisateur;
  AContenu.Couleur = cCouleurPeriodeParDefaut;
  AContenu.EstCloturee = false;
}

Cardinal TXiPeriodeCalendrier::PeriodeDOrigine(TypeOrigineCreationPeriodeCalendrier AOrigine)
{
  if (AOrigine == OCPC_Utilisateur)
    return 0;
  TypePeriodeCalendrier cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

Cardinal TXiPeriodeCalendrier::PeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine, const String& ALibelle)
{
  TypePeriodeCalendrier cle{};
  cle.DomainePeriode = ADomaine;
  cle.Libelle = ALibelle;
  const Cardinal numero = ChercherNumero(IndexDomaineLibelle, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypePeriodeCalendrier::Libelle) == ALibelle ? numero : 0;
}

Boolean TXiPeriodeCalendrier::PeriodeRencontreDomaine(Cardinal APeriode, const TypeDomaine& ADomaine) const
{
  const TypePeriodeCalendrier* p = Contenu(APeriode);
  return p && !(p->DomainePeriode * ADomaine).EstVide();
}

Boolean TXiPeriodeCalendrier::PeriodeContientSemaine(Cardinal APeriode, Cardinal ASemaine) const
{
  const TypePeriodeCalendrier* p = Contenu(APeriode);
  return p && ASemaine <= 55 && p->DomainePeriode.Contient(ASemaine);
}

Boolean TXiPeriodeCalendrier::PeriodeCommenceEnSemaine(Cardinal APeriode, Cardinal ASemaine) const
{
  const TypePeriodeCalendrier* p = Contenu(APeriode);
  return p && !p->DomainePeriode.EstVide() && p->DomainePeriode.PremiereSemaine() == ASemaine;
}

Boolean TXiPeriodeCalendrier::PeriodeIncluseDansDomaine(Cardinal APeriode, const TypeDomaine& ADomaine) const
{
  const TypePeriodeCalendrier* p = Contenu(APeriode);
  return p && PeriodeRencontreDomaine(APeriode, ADomaine) && p->DomainePeriode <= ADomaine;
}

void TXiPeriodeCalendrier::UnionDesPeriodes(TTableauOuvert<Cardinal> APeriodes, TypeDomaine& ADomaine) const
{
  ADomaine.Vider();
  for (Cardinal periode : APeriodes)
    if (const TypePeriodeCalendrier* p = Contenu(periode))
      ADomaine = ADomaine + p->DomainePeriode;
}
