#!/usr/bin/python3
"""A small HTTPS server on 127.0.0.1 for the tests of the update check.

Arguments: --cert FILE --key FILE --routes FILE --log FILE [--tls13-only] [--silent]
The routes file holds one route a line: path, status, reason, location and body, separated by
tabs ("{port}" in a location is the server's port; "\\n" in a body a line break). Every request
is logged as a line: path, Accept and User-Agent, separated by tabs. The first line the server
writes to its standard output is its port. With --silent the server takes connections and never
answers."""

import argparse
import http.server
import socket
import ssl
import sys
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--routes")
    parser.add_argument("--log")
    parser.add_argument("--tls13-only", action="store_true")
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()

    if args.silent:
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(8)
        print(listener.getsockname()[1], flush=True)
        held = []
        while True:
            connection, _ = listener.accept()
            held.append(connection)

    routes = {}
    with open(args.routes, encoding="utf-8", errors="surrogateescape") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            path, status, reason, location, body = line.split("\t", 4)
            routes[path] = (int(status), reason, location, body.replace("\\n", "\n"))
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with log_lock, open(args.log, "a", encoding="utf-8") as log:
                log.write("%s\t%s\t%s\n" % (self.path, self.headers.get("Accept", ""),
                                            self.headers.get("User-Agent", "")))
            status, reason, location, body = routes.get(self.path, (404, "Not Found", "", ""))
            data = body.encode("utf-8", "surrogateescape")
            self.send_response(status, reason or None)
            if location:
                self.send_header("Location", location.replace("{port}", str(port)))
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *unused):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    if args.tls13_only:
        context.minimum_version = ssl.TLSVersion.TLSv1_3
    server.socket = context.wrap_socket(server.socket, server_side=True,
                                        do_handshake_on_connect=False)
    server.handle_error = lambda request, address: None
    port = server.server_address[1]
    print(port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
