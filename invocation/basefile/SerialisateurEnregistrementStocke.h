// The serialiser of a stored record: what a table section writes for one
// article. The record goes field by field, in the order its type declares
// them, each field in the program's own size for its kind (a Byte as one
// byte, a Cardinal as four, a string as its count and its bytes ...), never
// as the memory image of the C++ struct: padding, the layout of managed
// members and the compiler's choices never reach a file.
//
// The plan of the fields is made once, from the record's field declaration
// (engine/tables/InfosChamps.h); a field whose kind has no stored form
// refuses the record at that point, not while a base is being written.
#pragma once

#include "engine/tables/InfosChamps.h"
#include "invocation/services/SerialisateurParametre.h"

#include <vector>

XI_DECLARER_RS(RS_ChampNonStockable_S_S, u"Le champ \"%s\" de l'enregistrement %s n'a pas de forme stockée");
XI_DECLARER_RS(RS_ValeurChampHorsBornes_S_D, u"Valeur lue hors bornes pour le champ \"%s\" (%d)");

class TSerialisateurEnregistrementStocke : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE(TSerialisateurEnregistrementStocke, TSerialisateurParametre)

  explicit TSerialisateurEnregistrementStocke(Boolean ALibererSurZero = true) : TSerialisateurParametre(ALibererSurZero)
  {
  }

  // For a record type T that declares its fields.
  template <RecordDecrit T>
  static Intf<ISerialisateurParametre> Pour()
  {
    return CreerAvec(&DecrireRecord(static_cast<const T*>(nullptr)), OperationsValeur<T>());
  }
  // Raises EInvalidOperation naming the first field without stored form.
  static Intf<ISerialisateurParametre> CreerAvec(const TDescriptionRecord* ARecord,
                                                 const TypeOperationsValeur* AOperations);

  // The sum of the fields' sizes in the program's own sizes (a string or a
  // dynamic array counts 4, as a reference).
  Integer TailleMemoire() override { return FTaille; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

  // One step of the plan: a leaf value at an offset of the record.
  struct TypeEtape
  {
    enum class TypeGenreEtape : Byte
    {
      Serialiseur,
      Ordinal,
      Int64,
      Single,
      Double,
      Extended,
      Octets,
      TableauDynamique
    };
    TypeGenreEtape Genre = TypeGenreEtape::Octets;
    String Nom;
    Integer Offset = 0;
    Integer Taille = 0;
    const TTypeInfo* Type = nullptr;
    TSerialiseur_ Serialiseur = nullptr;
    // A dynamic array: the plan of one element, from its start.
    std::vector<TypeEtape> Element;
  };

  const std::vector<TypeEtape>& Etapes() const { return FEtapes; }

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

private:
  std::vector<TypeEtape> FEtapes;
  Integer FTaille = 0;
};
