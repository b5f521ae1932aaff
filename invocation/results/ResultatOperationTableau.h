// The result of one operation applied to a list of articles of one table
// (delete these courses, modify these resources): it counts the elements
// that succeeded, lists the articles whose element failed or was cancelled,
// and keeps the elements' own results as its children, so that one result
// crosses the network for the whole list. An option says whether the first
// failure stops the whole operation.
#pragma once

#include "foundation/runtime/TableauxDynamiques.h"
#include "invocation/results/Resultat.h"

enum class TypeOptionOperationTableau : Byte
{
  // The first failing element raises the whole result.
  OOT_AnnulerSiErreur,
  OOT_ContinuerSiErreur,
  // Go on, and answer the result even when it holds nothing.
  OOT_ContinuerSiErreurRetourSucces
};

// What the result needs of the table whose articles it lists: its name, by
// which a reader finds the table again, and the conversion between article
// numbers and the identifiers that cross the network (the client/server
// tables of the table engine offer it).
struct ITableOperationTableau : virtual IInterface
{
  static constexpr TGUID IID = "{084386A8-C2CE-4C5B-91AB-16B9F2F9963B}"_guid;

  virtual String GetNomTable() = 0;
  virtual Boolean ArticleExiste(Cardinal ANumero) = 0;
  // An article or identifier missing from the table raises the table's
  // exception for a missing article.
  virtual Cardinal IdentDepuisNumero(Cardinal ANumero) = 0;
  virtual Cardinal NumeroDepuisIdent(Cardinal AIdent) = 0;

protected:
  ~ITableOperationTableau() = default;
};

// Offered by the serialisation context of a reader that knows the networked
// tables.
struct ITablesOperationTableau : virtual IInterface
{
  static constexpr TGUID IID = "{D789DBF6-EE34-4CB3-96BA-D19FD190EFC8}"_guid;

  // None when no table has that name.
  virtual Intf<ITableOperationTableau> TrouverTable(StringView ANom) = 0;

protected:
  ~ITablesOperationTableau() = default;
};

struct IResultatOperationTableau : virtual IResultat
{
  static constexpr TGUID IID = "{936599E3-72BD-4AD9-BECD-C4E00036497F}"_guid;

  virtual Integer NombreReussis() = 0;
  virtual TCardinalDynArray ListeArticlesEnEchec() = 0;
  virtual TCardinalDynArray ListeArticlesAnnules() = 0;
  virtual Integer NombreEchecs() = 0;

protected:
  ~IResultatOperationTableau() = default;
};

struct IEditionResultatOperationTableau : virtual IInterface
{
  static constexpr TGUID IID = "{FB5F824E-473C-45BC-8232-07B779DB1D13}"_guid;

  // The element's result is the exception's when it carries one, else a
  // TErreur with its message; then as AjouterResultat. Answers true.
  virtual Boolean AjouterResultatObjet(const Exception& AException, Cardinal ANumero,
                                       TypeOptionOperationTableau AOption) = 0;
  // One element: none is a success. A result that is not this one becomes a
  // child; a cancellation lists the article among the cancelled, a failure
  // among the failed (and raises the whole result at once with
  // OOT_AnnulerSiErreur). True when the element succeeded.
  virtual Boolean AjouterResultat(const Intf<IResultat>& AResultat, Cardinal ANumero,
                                  TypeOptionOperationTableau AOption) = 0;
  // This result, when the option asks for it or it holds a child; else none
  // (a clean success answers nothing).
  virtual Intf<IResultat> Resultat(TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterReussi() = 0;
  virtual void AjouterEchec(Cardinal ANumero) = 0;
  virtual void AjouterAnnule(Cardinal ANumero) = 0;
  // A child, as IResultat's.
  virtual void AjouterResultat(const Intf<IResultat>& AResultat) = 0;
  // When writing, an article missing from the table goes as 0 instead of
  // failing.
  virtual void SetToleranceArticlesAbsents(Boolean AValeur) = 0;
  virtual void SetTable(const Intf<ITableOperationTableau>& ATable) = 0;

protected:
  ~IEditionResultatOperationTableau() = default;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatOperationTableau, TResultat)

  TResultatOperationTableau() = default;

  // Failed when an article failed; cancelled when nothing succeeded, an
  // article was cancelled and every failed article was also cancelled.
  Boolean EstUneErreur() override;
  Boolean EstUneAnnulation() override;

  Integer NombreReussis() override { return FNombreReussis; }
  TCardinalDynArray ListeArticlesEnEchec() override { return FArticlesEnEchec; }
  TCardinalDynArray ListeArticlesAnnules() override { return FArticlesAnnules; }
  Integer NombreEchecs() override { return static_cast<Integer>(FArticlesEnEchec.size()); }

  Boolean AjouterResultatObjet(const Exception& AException, Cardinal ANumero,
                               TypeOptionOperationTableau AOption) override;
  Boolean AjouterResultat(const Intf<IResultat>& AResultat, Cardinal ANumero,
                          TypeOptionOperationTableau AOption) override;
  void AjouterResultat(const Intf<IResultat>& AResultat) override { TResultat::AjouterResultat(AResultat); }
  Intf<IResultat> Resultat(TypeOptionOperationTableau AOption) override;
  void AjouterReussi() override { ++FNombreReussis; }
  void AjouterEchec(Cardinal ANumero) override { FArticlesEnEchec.push_back(ANumero); }
  void AjouterAnnule(Cardinal ANumero) override { FArticlesAnnules.push_back(ANumero); }
  void SetToleranceArticlesAbsents(Boolean AValeur) override { FToleranceArticlesAbsents = AValeur; }
  void SetTable(const Intf<ITableOperationTableau>& ATable) override { FTable = ATable; }

  const Intf<ITableOperationTableau>& Table() const { return FTable; }
  Boolean ToleranceArticlesAbsents() const { return FToleranceArticlesAbsents; }

  // As TResultat, then the table's name (empty without a table), the count
  // of successes, the failed articles and the cancelled ones, each list as
  // its count then its articles' identifiers. Reading finds the table by its
  // name through the formatter's context (ITablesOperationTableau) and turns
  // the identifiers back into numbers; without that table the lists keep
  // the values read. 0 stays 0 both ways.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  void EcrireArticles(const Intf<IFormatter>& formatter, const TCardinalDynArray& AArticles);
  // False when the formatter failed without raising.
  Boolean LireArticles(const Intf<IFormatter>& formatter, TCardinalDynArray& AArticles);

  Integer FNombreReussis = 0;
  TCardinalDynArray FArticlesEnEchec;
  TCardinalDynArray FArticlesAnnules;
  Intf<ITableOperationTableau> FTable;
  Boolean FToleranceArticlesAbsents = false;
};

// The failed articles of any result: empty unless it is an array result.
TCardinalDynArray ListeArticlesEnEchec(const Intf<IResultat>& AResultat);

// Declares the unit's serialisable class.
void InitialiserResultatOperationTableau();
inline constexpr TypeModule ModuleResultatOperationTableau{"ResultatOperationTableau",
                                                           &InitialiserResultatOperationTableau, nullptr};
