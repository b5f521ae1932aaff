// The serialisers special to the bases: an article number travels as the
// number shared with the other side (the article's ident), and is turned
// back into the local number on arrival; with its kind, the table follows
// from the kind, read from another parameter of the same call.
#pragma once

#include "engine/tables/XiClientServeur.h"
#include "invocation/services/InfoServiceInvocable.h"

XI_DECLARER_RS(RS_MethodeInconnue_S_S, u"La méthode \"%s\" du service \"%s\" n'existe pas");

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

  explicit TSerialisateurNumeroArticle(Boolean ALibererSurZero = true)
    : TSerialisateurParametreCardinal(ALibererSurZero)
  {
  }
  static Intf<ISerialisateurParametre> CreerAvec(TXiClientServeur_* ATable);

  // 0 stays 0; a number the table does not know raises its missing-article
  // exception.
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

  // The table's name.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  TXiClientServeur_* FTable = nullptr;
  String FNomTable;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

  explicit TSerialisateurNumeroEtGenreArticle(Boolean ALibererSurZero = true)
    : TSerialisateurParametreCardinal(ALibererSurZero)
  {
  }
  // AListeGenre: the path of the kind parameter, innermost first; ATables
  // by kind value (nil entries send numbers untranslated).
  static Intf<ISerialisateurParametre> CreerAvec(const TypeListeInfoParametresServiceInvocable& AListeGenre,
                                                 const std::vector<TXiClientServeur_*>& ATables);

  Boolean AvecAutresParametres() override { return true; }
  // Follows the kind's path from the frame, outer to inner.
  void LireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur) override;
  // The kind (one byte), then the number translated with its table.
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

  // The kind path (sizes only), the number of tables, each table's name.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

private:
  TXiClientServeur_* TableDeGenre(Integer AGenre) const;

  TypeListeInfoParametresServiceInvocable FListeGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<String> FNomsTables;
};

// Routines of the service classes: the parameter named by a path in method
// AMethode of the description gets the serialiser. An unknown method or
// parameter raises.
void DeclarerParametreNumeroArticle(TInfoServiceInvocable& AInfoService, StringView AMethode, StringView ANomParametre,
                                    TXiClientServeur_* ATable);
void DeclarerParametreNumeroEtGenreArticle(TInfoServiceInvocable& AInfoService, StringView AMethode,
                                           StringView ANomParametre, const std::vector<TXiClientServeur_*>& ATables,
                                           StringView ANomParametreGenre);
