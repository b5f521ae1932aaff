#include "datamodel/resources/Disponibilite.h"

const TDescriptionRecord& DecrireRecord(const TypeDisponibilite*)
{
  using D = TypeDisponibilite;
  static const TDescriptionRecord d{
    "TypeDisponibilite",
    {Champ(u"Ident", &D::Ident), Champ(u"GenreArticle", &D::GenreArticle), Champ(u"NumeroArticle", &D::NumeroArticle),
     Champ(u"PlaceDebut", &D::PlaceDebut), Champ(u"PlaceFin", &D::PlaceFin),
     Champ(u"GenreDisponibilite", &D::GenreDisponibilite), Champ(u"DomaineDisponibilite", &D::DomaineDisponibilite)}};
  return d;
}

TXiDisponibilite::TXiDisponibilite()
{
  DeclarerTableDeMemeType<TXiDisponibilite>();
  IndexArticle = DeclarerIndex(false, {u"GenreArticle", u"NumeroArticle", u"GenreDisponibilite"});
}

TCardinalDynArray TXiDisponibilite::DisponibilitesDeLArticleDuGenre(Cardinal ANumeroArticle,
                                                                    TypeGenreArticleDispo AGenreArticle,
                                                                    TypeGenreDisponibilite AGenreDisponibilite,
                                                                    const TypeDomaine& ADomaine)
{
  TypeDisponibilite cle;
  cle.GenreArticle = AGenreArticle;
  cle.NumeroArticle = ANumeroArticle;
  cle.GenreDisponibilite = AGenreDisponibilite;
  TCardinalDynArray resultat;
  for (Cardinal numero : ChercherNumeros(IndexArticle, cle, 3))
    if (!(ValeurChamp(numero, &TypeDisponibilite::DomaineDisponibilite) * ADomaine).EstVide())
      resultat.push_back(numero);
  return resultat;
}
