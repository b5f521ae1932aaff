#include "datamodel/resources/PoleDisciplinaire.h"

const TDescriptionRecord& DecrireRecord(const TypePoleDisciplinaire*)
{
  using P = TypePoleDisciplinaire;
  static const TDescriptionRecord d{"TypePoleDisciplinaire",
                                    {Champ(u"Ident", &P::Ident), Champ(u"OrigineCreation", &P::OrigineCreation),
                                     Champ(u"Libelle", &P::Libelle),
                                     Champ(u"NumeroCoordinateur", &P::NumeroCoordinateur)}};
  return d;
}

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs) : TXiFen<TypePoleDisciplinaire>(1)
{
  DeclarerTableDeMemeType<TXiPoleDisciplinaire>(AProfesseurs);
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexCoordinateur = DeclarerIndex(false, {u"NumeroCoordinateur"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypePoleDisciplinaire& AContenu) {
    return AContenu.OrigineCreation != OCPD_Utilisateur ? modeUnique : modeNonIndexe;
  });
  Reference(u"NumeroCoordinateur", AProfesseurs, true);
  ProtegerReserves(true, true);
}

Cardinal TXiPoleDisciplinaire::PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine)
{
  if (AOrigine == OCPD_Utilisateur)
    return 0;
  TypePoleDisciplinaire cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 1);
}

TCardinalDynArray TXiPoleDisciplinaire::PolesDuCoordinateur(Cardinal AProfesseur)
{
  TypePoleDisciplinaire cle{};
  cle.NumeroCoordinateur = AProfesseur;
  return ChercherNumeros(IndexCoordinateur, cle, 1);
}
