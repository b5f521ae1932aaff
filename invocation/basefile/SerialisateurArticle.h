// The parameter serialiser of a table record sent whole to a service: the
// record travels in its stored form, as the table's serialiser writes it,
// and the serialiser itself travels as its size and the name of the table
// serialiser, found again through the reader's serialisation context.
#pragma once

#include "invocation/basefile/NetXi.h"
#include "invocation/services/InfoServiceInvocable.h"
#include "invocation/services/SerialisateursArticles.h"

XI_DECLARER_RS(RS_SerialisateurArticleSansTable, u"Le sérialiseur d'article n'a pas de table");
XI_DECLARER_RS(RS_NetTableInconnue_S, u"\"%s\" n'est pas un sérialiseur de table");
XI_DECLARER_RS(RS_TypeParametreArticle_S_S,
               u"Le paramètre \"%s\" de la méthode \"%s\" n'a pas le type des articles de la table");

class TSerialisateurArticle : public TSerialisateurParametreRaw
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)

  explicit TSerialisateurArticle(Boolean ALibererSurZero = true) : TSerialisateurParametreRaw(ALibererSurZero) {}
  // Values are records of the table's record type, whose table serialiser
  // is ANetXi.
  static Intf<ISerialisateurParametre> CreerAvec(TNetXi* ANetXi);

  TNetXi* NetXi() const { return FNetXi; }

  // The table's copy and clearing of its records.
  void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) override;
  // The stored form, by the table serialiser.
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;

  // Taille, then the table serialiser's name; reading finds it by that name
  // in the formatter's context.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

private:
  TNetXi& NetXiVerifie() const;

  TNetXi* FNetXi = nullptr;
  String FNomNetTable;
  // The operations of the table's records.
  TypeOperationsValeur FOperationsTable{};
};

// The parameter ANomParametre of method AMethode is a record of the table of
// ANetXi. Raises when the method or the parameter is unknown, or when the
// parameter's C++ type is not of the table's record size.
void DeclarerParametreArticle(TInfoServiceInvocable& AInfoService, StringView AMethode, StringView ANomParametre,
                              TNetXi* ANetXi);

void InitialiserSerialisateurArticle();
inline constexpr TypeModule ModuleSerialisateurArticle{"SerialisateurArticle", &InitialiserSerialisateurArticle,
                                                       nullptr};
