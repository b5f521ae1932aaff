#include "invocation/basefile/SerialisateurArticle.h"

#include "foundation/runtime/Format.h"
#include "invocation/basefile/ContexteSerialisation.h"

namespace {
// The value operations of the records of a table, from its article class.
TypeOperationsValeur OperationsTable(TXi& ATable)
{
  const TypeInfosArticle& a = ATable.InfosArticle();
  TypeOperationsValeur o{};
  o.Taille = static_cast<std::size_t>(a.TailleContenu);
  o.Alignement = static_cast<std::size_t>(a.InstanceContenu->Alignement);
  o.Construire = a.InstanceContenu->Construire;
  o.Detruire = a.InstanceContenu->Detruire;
  o.Copier = a.Copier;
  o.Reinitialiser = a.Effacer;
  return o;
}
} // namespace

Intf<ISerialisateurParametre> TSerialisateurArticle::CreerAvec(TNetXi* ANetXi)
{
  if (!ANetXi || !ANetXi->Table())
    throw EArgumentException(RS_SerialisateurArticleSansTable);
  auto* s = Creer<TSerialisateurArticle>(true);
  s->FNetXi = ANetXi;
  s->FNomNetTable = ANetXi->NomDonnee();
  s->FTaille = ANetXi->TailleEnregistrement();
  s->FOperationsTable = OperationsTable(*ANetXi->Table());
  s->FOperations = &s->FOperationsTable;
  return Intf<ISerialisateurParametre>(s);
}

TNetXi& TSerialisateurArticle::NetXiVerifie() const
{
  if (!FNetXi)
    throw EInvalidOperation(Format(RS_SerialisateurSansType_S, {ClassName()}));
  return *FNetXi;
}

void TSerialisateurArticle::CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean)
{
  if (APtrSrc != APtrDst)
    OperationsVerifiees().Copier(APtrSrc, APtrDst);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* APtrValeur, Boolean)
{
  OperationsVerifiees().Reinitialiser(APtrValeur);
}

void TSerialisateurArticle::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean, TConteneurParametre*)
{
  NetXiVerifie().EcrireEnregistrementArticle(AValeur, CommeIntfFormateur(AFormateur));
}

void TSerialisateurArticle::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                       TConteneurParametre* AConteneur)
{
  // Into a fresh record first: the value changes only on success.
  TSerialisateurParametre::LireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurArticle::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean, TConteneurParametre*)
{
  NetXiVerifie().LireEnregistrementArticle(AValeur, CommeIntfFormateur(AFormateur));
}

void TSerialisateurArticle::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  if (AFormateur->EcrireChaine(FNomNetTable) < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
}

void TSerialisateurArticle::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  String nom;
  if (AFormateur->LireChaine(nom) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  FNomNetTable = nom;
  FNetXi = nullptr;
  FOperations = nullptr;
  // Without a context that resolves names, the serialiser only describes
  // the other side's parameter.
  Intf<IContexteSerialisation> contexte = AFormateur->GetContexteSerialisation();
  Intf<IContexteSerialisationNomme> nomme = contexte ? contexte.Query<IContexteSerialisationNomme>()
                                                     : Intf<IContexteSerialisationNomme>();
  if (!nomme)
    return;
  auto* netXi = dynamic_cast<TNetXi*>(nomme->GetObjetNomme(nom));
  if (!netXi || !netXi->Table())
    throw EInvalidCast(Format(RS_NetTableInconnue_S, {nom}));
  FNetXi = netXi;
  FOperationsTable = OperationsTable(*netXi->Table());
  FOperations = &FOperationsTable;
}

void TSerialisateurArticle::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                          TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"NomNetTable");
  AFormateur->EcrireChaine(FNomNetTable);
  AFormateur->FinElement();
}

void DeclarerParametreArticle(TInfoServiceInvocable& AInfoService, StringView AMethode, StringView ANomParametre,
                              TNetXi* ANetXi)
{
  TInfoMethodeServiceInvocable* m = AInfoService.GetInfoMethodeDeNom(AMethode);
  if (!m)
    throw EArgumentException(Format(RS_MethodeInconnue_S_S, {String(AMethode), AInfoService.FNomService}));
  Intf<ISerialisateurParametre> article = TSerialisateurArticle::CreerAvec(ANetXi);
  // The parameter's memory is the C++ type the declaration gave it: a
  // record of another size would be read and written past its end.
  TInfoParametreServiceInvocable* p = m->GetInfoParametre(ANomParametre);
  auto* actuel = p && p->FSerialisateur ? dynamic_cast<TSerialisateurParametre*>(p->FSerialisateur->Objet()) : nullptr;
  if (!p || !actuel || !actuel->Operations() ||
      actuel->Operations()->Taille != static_cast<std::size_t>(ANetXi->Table()->InfosArticle().TailleContenu))
    throw EArgumentException(Format(RS_TypeParametreArticle_S_S, {String(ANomParametre), m->FNom}));
  m->SetSerialisateurParametre(ANomParametre, article);
}

void InitialiserSerialisateurArticle()
{
  TSerialisateurArticle::DeclarerMetaInfoClasse();
}
