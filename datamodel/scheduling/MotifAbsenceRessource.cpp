#include "datamodel/scheduling/MotifAbsenceRessource.h"

const TDescriptionRecord& DecrireRecord(const TypeMotifAbsenceRessource*)
{
  using M = TypeMotifAbsenceRessource;
  static const TDescriptionRecord d{"TypeMotifAbsenceRessource",
                                    {Champ(u"Ident", &M::Ident), Champ(u"OrigineCreation", &M::OrigineCreation),
                                     Champ(u"CouleurMotif", &M::CouleurMotif),
                                     ChampTableau<TypeGenreRessource>(u"StatutMotif", &M::StatutMotif),
                                     Champ(u"Libelle", &M::Libelle), Champ(u"StatutDEP", &M::StatutDEP)}};
  return d;
}

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource() : TXiFen<TypeMotifAbsenceRessource>(NombreOriginesMotifAbsence)
{
  DeclarerTableDeMemeType<TXiMotifAbsenceRessource>();
  // Predefined reasons may be renamed; deletion is refused by origin below.
  ProtegerReserves(false, false);
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeMotifAbsenceRessource& AContenu) {
    return AContenu.OrigineCreation != OCMAR_Utilisateur ? modeUnique : modeNonIndexe;
  });
}

Cardinal TXiMotifAbsenceRessource::MotifDOrigine(TypeOrigineCreationMotifAbsenceRessource AOrigine)
{
  if (AOrigine == OCMAR_Utilisateur)
    return 0;
  TypeMotifAbsenceRessource cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 1);
}

Boolean TXiMotifAbsenceRessource::EstMotifPredefini(Cardinal AMotif) const
{
  const TypeMotifAbsenceRessource* m = Contenu(AMotif);
  return m && m->OrigineCreation != OCMAR_Utilisateur;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotifDuMotif(Cardinal AMotif, TypeGenreRessource AGenre) const
{
  const TypeMotifAbsenceRessource* m = Contenu(AMotif);
  const auto genre = static_cast<std::size_t>(AGenre);
  return m && genre < NombreGenresRessource ? m->StatutMotif[genre] : SMAucun;
}
