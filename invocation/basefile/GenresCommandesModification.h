// The three kinds of modification commands: "MA" changes one article of a
// table, "MP" values of one parameter block, "NO" invokes a service on the
// clients. Here is their content as files and messages carry it, and how
// each is applied; who builds them belongs to the transport.
#pragma once

#include "engine/base/ParametresBase.h"
#include "foundation/runtime/Flux.h"
#include "foundation/typed/CustomParametre.h"
#include "invocation/basefile/CommandeModification.h"
#include "invocation/results/DictionnaireParametres.h"
#include "invocation/services/InvocateursMultiples.h"

#include <utility>
#include <vector>

class TNetXi;
class TConteneurParametre;
struct ISerialisateurParametre;

XI_DECLARER_RS(RS_ArticleCommandeMalForme, u"L'article de la commande est mal formé");
XI_DECLARER_RS(RS_ValeurCommandeInvalide_S, u"La valeur \"%s\" de la commande n'est pas un paramètre");
XI_DECLARER_RS(RS_FormatterSansFlux, u"Le formatter ne sait pas écrire de flux");

// "MA": the creation, modification or deletion of one article.
class TCommandeModificationArticle : public TCommandeModification
{
  XI_DECLARER_CLASSE_SERIALISABLE(TCommandeModificationArticle, TCommandeModification)

  static constexpr TGUID cGuidAlias = "{51FE3DCF-49BA-482C-843B-55AB0950D83A}"_guid;
  static constexpr const Char* cAlias = u"MA";

  explicit TCommandeModificationArticle(Boolean ALibererSurZero = false);
  ~TCommandeModificationArticle() override;

  // The class and its alias, once.
  static Intf<IMetaInfo> DeclarerCommande();

  // A command on article ANumero of the section's table: its ident and its
  // stored record as they are now (a creation after the article was made,
  // a deletion before it goes).
  void Preparer(TNetXi* ANetXi, Integer AOperation, Cardinal ANumero);

  Integer Operation() const { return FOperation; }
  Cardinal Ident() const { return FIdent; }
  // The stored record, read from the command's bytes on first need (a
  // damaged article raises then).
  TConteneurParametre* Article();

  // The operation, then the article as an embedded stream: its ident, the
  // stored record's size, the stored record.
  void EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
  TNetXi& NetXiVerifie();
  void LibererArticle();

  Integer FOperation = 0;
  Cardinal FIdent = 0;
  Intf<ISerialisateurParametre> FSerialisateur;
  TConteneurParametre* FArticle = nullptr;
  // The article's bytes as read, until the article is needed.
  Possede<TMemoryStream> FFluxArticle;
  const TEncoding* FEncodage = nullptr;
};

// "MP": values of one parameter block under the number of the change.
class TCommandeModificationParametreBase : public TCommandeModification
{
  XI_DECLARER_CLASSE_SERIALISABLE(TCommandeModificationParametreBase, TCommandeModification)

  static constexpr TGUID cGuidAlias = "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"_guid;
  static constexpr const Char* cAlias = u"MP";

  explicit TCommandeModificationParametreBase(Boolean ALibererSurZero = false);

  static Intf<IMetaInfo> DeclarerCommande();

  // A value name already given raises EListError.
  void Preparer(String ANomParametres, Integer AIndice, const TypeListeParametres& AValeurs);

  const String& NomParametres() const { return FNomParametres; }
  Integer Indice() const { return FIndice; }
  const std::vector<std::pair<String, Intf<ICustomParametre>>>& Valeurs() const { return FValeurs; }
  // Hands the change to the block, which finds its setter by the number.
  void AppliquerAuBloc(TParametresBase& ABloc) const;

  // The block's name, the number, the count, then each value's name and
  // the value as an object in the elements format.
  void EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
  String FNomParametres;
  Integer FIndice = 0;
  std::vector<std::pair<String, Intf<ICustomParametre>>> FValeurs;
  TDictionnaireParametres FDictionnaire;
};

// "NO": a method of a service interface to invoke on the clients.
class TCommandeNotification : public TCommandeModification
{
  XI_DECLARER_CLASSE_SERIALISABLE(TCommandeNotification, TCommandeModification)

  static constexpr TGUID cGuidAlias = "{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"_guid;
  static constexpr const Char* cAlias = u"NO";

  explicit TCommandeNotification(Boolean ALibererSurZero = false);

  static Intf<IMetaInfo> DeclarerCommande();

  void Preparer(const TGUID& AGuidService, Integer AIndiceMethode, TBytes AArguments);

  const TGUID& GuidService() const { return FGuidService; }
  Integer IndiceMethode() const { return FIndiceMethode; }
  const TBytes& Arguments() const { return FArguments; }
  // Through the multicast invokers of the base.
  void Invoquer(TGestionnaireInvocateursMultiplesCS& AInvocateurs, const Intf<IContexteSerialisation>& AContexte);

  // The interface's GUID, the method's number, the arguments' length and
  // bytes.
  void EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
  TGUID FGuidService;
  Integer FIndiceMethode = 0;
  TBytes FArguments;
};

// Declares the three kinds and their aliases, and the commands format.
void InitialiserCommandesModification();
inline constexpr TypeModule ModuleCommandesModification{"CommandesModification", &InitialiserCommandesModification,
                                                        nullptr};
