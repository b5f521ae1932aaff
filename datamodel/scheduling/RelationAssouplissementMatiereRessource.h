// Relaxations: for a diagnostic, a resource and a subject, the placement
// engine relaxes the constraint. A relaxation is created or deleted, never
// changed; the table's empty article is never deleted.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/scheduling/IdentiteViolation.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationRelationAssouplissementMatiereRessource : Byte
{
  OCRAMR_Utilisateur,
  OCRAMR_Vide
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationRelationAssouplissementMatiereRessource, u"OCRAMR_Utilisateur",
                       u"OCRAMR_Vide")

struct TypeRelationAssouplissementMatiereRessource
{
  Cardinal Ident = 0;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation = OCRAMR_Utilisateur;
  TypeDiagnostic Diagnostic = DiagAucun;
  // The engine asks with classes for parts of classes too.
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  Cardinal NumeroRessource = 0;
  Cardinal NumeroMatiere = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationAssouplissementMatiereRessource*);

class TXiRelationAssouplissementMatiereRessource : public TXiFen<TypeRelationAssouplissementMatiereRessource>
{
  XI_DECLARER_CLASSE(TXiRelationAssouplissementMatiereRessource, TXiFen<TypeRelationAssouplissementMatiereRessource>)

  static constexpr Integer cReserveArticleParDefaut = 0;

  // The base registers the tables of the resource kinds.
  TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // The empty article, made by the initial-article manager; 0 until noted.
  Cardinal ArticleParDefaut() const { return NumeroReserve(cReserveArticleParDefaut); }
  void NoterArticleParDefaut(Cardinal ANumero) { NoterReserve(cReserveArticleParDefaut, ANumero); }

  Boolean ModificationAutorisee(Cardinal) override { return false; }

  // 0 when none.
  Cardinal RelationAssouplissement(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, Cardinal ARessource,
                                   Cardinal AMatiere);
  Boolean AssouplissementExiste(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, Cardinal ARessource,
                                Cardinal AMatiere)
  {
    return RelationAssouplissement(ADiagnostic, AGenre, ARessource, AMatiere) != 0;
  }
  // The empty article for OCRAMR_Vide; 0 for any other origin.
  Cardinal ArticleDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);
  TCardinalDynArray AssouplissementsDeClasse(Cardinal AClasse);
  TCardinalDynArray AssouplissementsDeMatiere(Cardinal AMatiere);
  Boolean DiagnosticAssoupli(TypeDiagnostic ADiagnostic);
  // No diagnostic, the empty class and the blank subject, whatever the
  // origin: how older readers know the empty article.
  Boolean EstRelationVide(const TypeRelationAssouplissementMatiereRessource& AContenu) const;

  static TypeModeIndexation FiltreIndex(const TypeRelationAssouplissementMatiereRessource& AContenu)
  {
    return AContenu.OrigineCreation == OCRAMR_Vide ? modeUnique : modeNonIndexe;
  }

  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexDiagnosticRessourceMatiere;
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexOrigine;
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexRessource;
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexMatiere;

protected:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
};
