#include "invocation/services/SerialisateursArticles.h"

#include "foundation/runtime/Format.h"
#include "invocation/services/SerialisateursStructures.h"

#include <cstring>

namespace {

Cardinal VersPartage(TXiClientServeur_* ATable, Cardinal ANumero)
{
  return ATable && ANumero != 0 ? ATable->IdentDepuisNumeroVerifie(ANumero) : ANumero;
}

Cardinal VersLocal(TXiClientServeur_* ATable, Cardinal APartage)
{
  return ATable && APartage != 0 ? ATable->NumeroDepuisIdentVerifie(APartage) : APartage;
}

void LireCardinalVerifie(IFormatter& AFormateur, Cardinal& AValeur)
{
  if (AFormateur.LireEntier(AValeur) < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

String NomDeTable(const TXiClientServeur_* ATable)
{
  return ATable ? ATable->ClassName() : String();
}

} // namespace

// --- TSerialisateurNumeroArticle ---

Intf<ISerialisateurParametre> TSerialisateurNumeroArticle::CreerAvec(TXiClientServeur_* ATable)
{
  auto* s = Creer<TSerialisateurNumeroArticle>(true);
  s->FTable = ATable;
  s->FNomTable = NomDeTable(ATable);
  return Intf<ISerialisateurParametre>(s);
}

void TSerialisateurNumeroArticle::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                               TConteneurParametre*)
{
  AFormateur.EcrireEntier(VersPartage(FTable, *static_cast<const Cardinal*>(AValeur)));
}

void TSerialisateurNumeroArticle::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean,
                                                     TConteneurParametre*)
{
  Cardinal partage = 0;
  LireCardinalVerifie(AFormateur, partage);
  *static_cast<Cardinal*>(AValeur) = VersLocal(FTable, partage);
}

void TSerialisateurNumeroArticle::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FNomTable);
}

void TSerialisateurNumeroArticle::Deserialiser(const Intf<IFormatter>& AFormateur,
                                               TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  if (AFormateur->LireChaine(FNomTable) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  FTable = nullptr;
}

void TSerialisateurNumeroArticle::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"NomTable");
  AFormateur->EcrireChaine(FNomTable);
  AFormateur->FinElement();
}

// --- TSerialisateurNumeroEtGenreArticle ---

Intf<ISerialisateurParametre>
TSerialisateurNumeroEtGenreArticle::CreerAvec(const TypeListeInfoParametresServiceInvocable& AListeGenre,
                                              const std::vector<TXiClientServeur_*>& ATables)
{
  auto* s = Creer<TSerialisateurNumeroEtGenreArticle>(true);
  Intf<ISerialisateurParametre> resultat(s);
  s->FListeGenre.FInfoParametres = AListeGenre.FInfoParametres;
  s->FTables = ATables;
  for (TXiClientServeur_* t : ATables)
    s->FNomsTables.push_back(NomDeTable(t));
  return resultat;
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDeGenre(Integer AGenre) const
{
  return AGenre >= 0 && AGenre < static_cast<Integer>(FTables.size()) ? FTables[static_cast<std::size_t>(AGenre)]
                                                                      : nullptr;
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(void* const* AAdresses,
                                                                     TConteneurParametre* AConteneur)
{
  if (!AConteneur || FListeGenre.Nombre() == 0)
    return;
  const auto& chemin = FListeGenre.FInfoParametres;
  void* adresse = chemin.back()->GetAdresseValeurSurPile(AAdresses);
  for (std::size_t i = chemin.size() - 1; i-- > 0;)
    adresse = chemin[i]->AdresseDansRecord(adresse);
  // The kind: an ordinal of 1, 2 or 4 bytes, little-endian.
  const Integer taille = chemin.front()->TailleMemoireEx();
  Cardinal genre = 0;
  std::memcpy(&genre, adresse, static_cast<std::size_t>(taille > 4 ? 4 : taille));
  AConteneur->FGenre = static_cast<Integer>(genre);
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                                      TConteneurParametre* AConteneur)
{
  const Integer genre = AConteneur ? AConteneur->FGenre : 0;
  AFormateur.EcrireByte(static_cast<Byte>(genre));
  AFormateur.EcrireEntier(VersPartage(TableDeGenre(genre), *static_cast<const Cardinal*>(AValeur)));
}

void TSerialisateurNumeroEtGenreArticle::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean,
                                                            TConteneurParametre* AConteneur)
{
  Byte genre = 0;
  if (AFormateur.LireByte(genre) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  Cardinal partage = 0;
  LireCardinalVerifie(AFormateur, partage);
  *static_cast<Cardinal*>(AValeur) = VersLocal(TableDeGenre(genre), partage);
  if (AConteneur)
    AConteneur->FGenre = genre;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(const Intf<IFormatter>& AFormateur,
                                                    TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  FListeGenre.Serialiser(*AFormateur, &TFSJustePourTailleMemoire::InfoFormat);
  AFormateur->EcrireInteger(static_cast<Integer>(FNomsTables.size()));
  for (const String& nom : FNomsTables)
    AFormateur->EcrireChaine(nom);
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                      TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  FListeGenre.Deserialiser(*AFormateur, &TFSJustePourTailleMemoire::InfoFormat);
  Integer nombre = 0;
  if (AFormateur->LireInteger(nombre) < 0 || nombre < 0 || nombre > OctetsRestants(*AFormateur))
    throw EReadError(RS_ErreurLectureFlux);
  FNomsTables.assign(static_cast<std::size_t>(nombre), String());
  for (String& nom : FNomsTables)
    if (AFormateur->LireChaine(nom) < 0)
      throw EReadError(RS_ErreurLectureFlux);
  FTables.assign(FNomsTables.size(), nullptr);
}

void TSerialisateurNumeroEtGenreArticle::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                       TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  String chemin;
  for (std::size_t i = FListeGenre.FInfoParametres.size(); i-- > 0;)
    chemin += FListeGenre.FInfoParametres[i]->FNom + (i > 0 ? u"." : u"");
  AFormateur->DebutElement(u"InfoParametreGenre");
  AFormateur->EcrireChaine(chemin);
  AFormateur->FinElement();
  AFormateur->DebutElement(u"Tables");
  for (const String& nom : FNomsTables)
  {
    AFormateur->DebutElement(u"Table");
    AFormateur->EcrireChaine(nom.empty() ? String(u"NIL") : nom);
    AFormateur->FinElement();
  }
  AFormateur->FinElement();
}

// --- Declarations ---

namespace {

TInfoMethodeServiceInvocable& MethodeVerifiee(TInfoServiceInvocable& AInfoService, StringView AMethode)
{
  TInfoMethodeServiceInvocable* m = AInfoService.GetInfoMethodeDeNom(AMethode);
  if (!m)
    throw EArgumentException(Format(RS_MethodeInconnue_S_S, {String(AMethode), AInfoService.FNomService}));
  return *m;
}

} // namespace

void DeclarerParametreNumeroArticle(TInfoServiceInvocable& AInfoService, StringView AMethode, StringView ANomParametre,
                                    TXiClientServeur_* ATable)
{
  MethodeVerifiee(AInfoService, AMethode)
    .SetSerialisateurParametre(ANomParametre, TSerialisateurNumeroArticle::CreerAvec(ATable));
}

void DeclarerParametreNumeroEtGenreArticle(TInfoServiceInvocable& AInfoService, StringView AMethode,
                                           StringView ANomParametre, const std::vector<TXiClientServeur_*>& ATables,
                                           StringView ANomParametreGenre)
{
  TInfoMethodeServiceInvocable& m = MethodeVerifiee(AInfoService, AMethode);
  TypeListeInfoParametresServiceInvocable chemin;
  m.GetListeInfoParametreDeNom(ANomParametreGenre, chemin);
  if (chemin.Nombre() == 0)
    throw EArgumentException(Format(RS_ParametreInconnu_S_S, {String(ANomParametreGenre), m.FNom}));
  m.SetSerialisateurParametre(ANomParametre, TSerialisateurNumeroEtGenreArticle::CreerAvec(chemin, ATables));
}
