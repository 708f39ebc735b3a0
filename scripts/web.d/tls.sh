# Sourced by scripts/web: the certificates for serving over HTTPS on the local network. A small
# certificate authority of this machine is made once and kept in the cache (never in the
# checkout); a phone trusts it once, and the server's own certificate, signed by it, is made
# again whenever this machine's addresses change. Sets web_tls_ca, web_tls_cert, web_tls_key.
web_tls() {
  web_install_packages openssl
  local dir="$web_cache/tls"
  mkdir -p "$dir"
  chmod 700 "$dir"
  web_tls_ca="$dir/zandrel-local-ca.crt"
  web_tls_cert="$dir/server.crt"
  web_tls_key="$dir/server.key"
  if [ ! -f "$web_tls_ca" ] || [ ! -f "$dir/ca.key" ]; then
    echo "web: making a local certificate authority in $dir"
    (umask 077 && openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout "$dir/ca.key.tmp" \
      -out "$dir/ca.crt.tmp" -subj "/CN=Zandrel local test CA ($(hostname))" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null)
    mv "$dir/ca.key.tmp" "$dir/ca.key"
    mv "$dir/ca.crt.tmp" "$web_tls_ca"
    rm -f "$web_tls_cert"
  fi
  # Every name and address a phone on the network might use for this machine.
  local names="DNS:localhost,DNS:$(hostname),IP:127.0.0.1" address
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) ;; *) names="$names,IP:$address" ;; esac
  done
  if [ ! -f "$web_tls_cert" ] || [ "$(cat "$dir/server.names" 2>/dev/null)" != "$names" ]; then
    echo "web: making the server's certificate for $names"
    (umask 077 && openssl req -newkey rsa:2048 -nodes -keyout "$dir/server.key.tmp" -out "$dir/server.csr" \
      -subj "/CN=$(hostname)" 2>/dev/null)
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' \
      "$names" > "$dir/server.ext"
    # Phones refuse server certificates that live longer than about a year.
    openssl x509 -req -in "$dir/server.csr" -CA "$web_tls_ca" -CAkey "$dir/ca.key" -CAcreateserial \
      -days 365 -extfile "$dir/server.ext" -out "$dir/server.crt.tmp" 2>/dev/null
    mv "$dir/server.key.tmp" "$web_tls_key"
    mv "$dir/server.crt.tmp" "$web_tls_cert"
    rm -f "$dir/server.csr" "$dir/server.ext"
    printf '%s' "$names" > "$dir/server.names"
  fi
}
