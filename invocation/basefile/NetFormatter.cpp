#include "invocation/basefile/NetFormatter.h"

#include "foundation/runtime/TexteLocal.h"
#include "invocation/basefile/EnteteNetFichier.h"
#include "invocation/basefile/NetDatabaseFormatter.h"

#include <vector>

namespace {

// ANombre bytes from ADebut of the stream, or false when the stream is
// shorter; the position is kept.
Boolean LireBloc(TStream* AFlux, Int64 ADebut, std::vector<Byte>& AOctets, std::size_t ANombre)
{
  TGardePositionFlux garde(AFlux);
  if (AFlux->GetSize() < ADebut + static_cast<Int64>(ANombre))
    return false;
  AFlux->SetPosition(ADebut);
  AOctets.assign(ANombre, 0);
  return AFlux->Read(AOctets.data(), static_cast<Int64>(ANombre)) == static_cast<Int64>(ANombre);
}

Word Mot(const Byte* p)
{
  return static_cast<Word>(p[0] | (p[1] << 8));
}

TStream* FluxDuFichier(const Intf<ISupportNetFormatter>& AFichier)
{
  return AFichier->GetFormatter()->GetFlux();
}

} // namespace

Boolean TestAncienEnTete(IFormatter& AFormatter, Int64 ADecalage)
{
  std::vector<Byte> octets;
  if (!LireBloc(AFormatter.GetFlux(), ADecalage, octets, 10))
    return false;
  const Byte* p = octets.data();
  return Mot(p) <= 10 && Mot(p + 2) == 0 && Mot(p + 4) < 100 && Mot(p + 6) < 100 && Mot(p + 8) == 0;
}

// --- TInfoNetFormatter ---

const TEncoding* TInfoNetFormatter::Encodage() const
{
  return Ansi ? TEncoding::Default() : TEncoding::UTF8();
}

Boolean TInfoNetFormatter::HeriteDe(TClasseNetFormatter AAncetre) const
{
  for (TClasseNetFormatter c = this; c; c = c->Parent)
    if (c == AAncetre)
      return true;
  return false;
}

Boolean TInfoNetFormatter::AccepteFichier(Word APremierMot, StringView, IFormatter& AFormatter) const
{
  switch (Reconnaissance)
  {
  case TypeReconnaissanceFichier::rfAucune:
    return false;
  case TypeReconnaissanceFichier::rfSignature:
    return APremierMot == SignatureFichier;
  case TypeReconnaissanceFichier::rfAncienEnTete:
    return TestAncienEnTete(AFormatter, DecalageAncienEnTete);
  case TypeReconnaissanceFichier::rfSignatureEtAncienEnTete:
    return APremierMot == SignatureFichier && TestAncienEnTete(AFormatter, DecalageAncienEnTete);
  }
  return false;
}

String TInfoNetFormatter::TraduireNomNetDonnee(StringView ANom, const TypeVersion& AVersionFichier) const
{
  String resultat(ANom);
  const String nom = AnsiUpperCase(ANom);
  for (const TypeListeRenommages& liste : Renommages)
  {
    if (!(AVersionFichier < TypeVersion{liste.VersionSeuil}))
      continue;
    for (const TypeRenommageNetDonnee& r : liste.Renommages)
      if (AnsiUpperCase(r.Ancien) == nom)
      {
        resultat = r.Nouveau;
        break;
      }
  }
  return resultat;
}

Integer TInfoNetFormatter::LireVersion(IFormatter& AFormatter, TypeVersion& AVersion) const
{
  AVersion = TypeVersion();
  std::vector<Byte> bloc;
  if (!LireBloc(AFormatter.GetFlux(), DebutBlocVersion, bloc, TailleBlocVersion))
    return -1;
  const Byte* p = bloc.data() + DecalageVersionDansBloc;
  switch (EmplacementVersion)
  {
  case TypeEmplacementVersion::evNetVersion:
    AVersion = TypeNetVersion::Decoder(p).VersVersion();
    break;
  case TypeEmplacementVersion::evMots:
    AVersion = TypeVersion({static_cast<Byte>(Mot(p)), static_cast<Byte>(Mot(p + 2)), static_cast<Byte>(Mot(p + 4)),
                            static_cast<Byte>(Mot(p + 6))},
                           String());
    break;
  }
  return 1;
}

TNetFormatter* TInfoNetFormatter::Creer(const Intf<ISupportNetFormatter>& AFichier) const
{
  if (LitLesSections)
    return ::Creer<TNetDatabaseFormatter>(this, AFichier);
  return ::Creer<TNetFormatter>(this, AFichier);
}

TNetFormatter* TInfoNetFormatter::Creer(IFormatter& AAutre) const
{
  if (LitLesSections)
    return ::Creer<TNetDatabaseFormatter>(this, AAutre);
  return ::Creer<TNetFormatter>(this, AAutre);
}

// --- TNetFormatter ---

TNetFormatter::TNetFormatter(TClasseNetFormatter AClasse, const Intf<ISupportNetFormatter>& AFichier)
  : TBinaryFormatter(AClasse->Encodage(), true, FluxDuFichier(AFichier), false), FClasse(AClasse), FFichier(AFichier)
{
  AFichier->GetFormatter()->SetEncodage(AClasse->Encodage());
}

TNetFormatter::TNetFormatter(TClasseNetFormatter AClasse, IFormatter& AAutre)
  : TBinaryFormatter(AAutre.GetEncodage(), true, AAutre.GetFlux(), false), FClasse(AClasse)
{
}

void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& ADonnee, Intf<IErreur>& AErreur)
{
  ADonnee = nullptr;
  AErreur = nullptr;
}

void TNetFormatter::LireCommande(TCommandeModification*& ACommande, Intf<IErreur>& AErreur)
{
  ACommande = nullptr;
  AErreur = nullptr;
}

String TNetFormatter::TraduireNomNetDonnee(StringView ANom, const TypeVersion& AVersionFichier)
{
  return FClasse->TraduireNomNetDonnee(ANom, AVersionFichier);
}

Integer TNetFormatter::LireVersion(TypeVersion& AVersion, Byte& ACodeProduit)
{
  ACodeProduit = FClasse->CodeProduit;
  return FClasse->LireVersion(*this, AVersion);
}

Boolean TNetFormatter::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<INetFormatter, INetTranslateurNomNetDonnee>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}
